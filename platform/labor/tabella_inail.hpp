#pragma once
// The yearly INAIL values of the labour area ("/usr/lav/base/tinail").

namespace kal::labor::svc5 {

// The record of the year into `record` (the layout's length, cleared first; an archive of shorter
// records leaves the fields past them zero). 1 found; 0 when the year has no record or the archive
// cannot be read.
int fnLeggiTabellaTINAIL_W32(int anno, char* record);

}  // namespace kal::labor::svc5

#pragma once
// The numbering of the INPS positions of a company in the labour area's position archive
// ("/usr/lav/base/lavinps").

namespace kal::labor::stores {

// The number for a new INPS position of the company whose code the position record `record`
// holds: one more than the highest number of that company's positions in `archivio`, 1 when it
// has none. `modo` 3 is the labour area's archive. 0 when the archive cannot be read, which no
// position takes.
int fnLAVCercaLastPosW32(const char* record, const char* archivio, int modo);

}  // namespace kal::labor::stores

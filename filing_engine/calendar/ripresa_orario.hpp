#pragma once
// The employee's timetable resumption of a month ("ripres" of the current company folder): the
// timetable code the employee works to from a date of that month.

namespace kal::filing {

// Reads the resumption record of the employee and month into `record` (512 bytes) and returns
// its timetable code; 0 when there is none or the archive cannot be opened.
int fnLeggiRipres(int dipendente, int anno, int mese, char* record);

}  // namespace kal::filing

#pragma once
// Whether the employee's timetable of a month counts a holiday as a day worked.

namespace kal::filing {

// 1 when the employee's timetable of the month (the resumption record's code, else the master's
// at 825) exists in "/usr/pag/base/orari" and its value at 934 is not zero; else 0 (also when the
// timetables cannot be opened).
int fnIsGiornoLavorativoOrario(const char* dipendente, int anno, int mese);

}  // namespace kal::filing

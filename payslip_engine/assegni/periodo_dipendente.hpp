#pragma once
// The employee's period of the month when the company keeps no attendance: whether he was hired
// inside the period, on which day, and the working days he is in service.

namespace kal::payslip {

struct CalcoloBustaContext;

// With the attendance management off, the context's counts of the payslip's period from the
// employee's work calendar: the hire-in-period flag (1 when the master's hiring date lies in the
// period and not on its first day) with the hiring day, and the working days before hiring and
// after termination. `lavoro` is a work buffer of a record's size; with `soloCalcolo` 1 nothing
// is written into the payslip. The other data are not needed for the count. 0 done (also with
// the attendance management on, nothing to set); 1 the calendar could not be read; -1 a statement
// archive could not be opened (told).
int sbImpostaPeriodoDipendente(CalcoloBustaContext* ctx, char* altriDati, char* lavoro,
                               int soloCalcolo);

}  // namespace kal::payslip

#pragma once
// Whether a base payslip's days and weeks are left out of the pay record: with the company's
// attendance option, a month in which the employee's timetable was resumed from a date declares
// its days and weeks through the attendance, not through the payslip.

namespace kal::filing {

// 1 when the company's flag at 424 is 'S' and the employee's timetable resumption of the month
// exists with its date (358) set; else 0.
int fnEsclusioneCausaleSettimane(const char* recordAzienda, int dipendente, int anno, int mese);

}  // namespace kal::filing

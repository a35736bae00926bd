#pragma once
// Tests on the employee master and the payslip that decide how Saturdays and part-time
// relationships are counted by the calendar and event steps.

namespace kal::filing {

// 1 when the employee is of pay class '3' (170) with the option 'S' (664).
int fnIsDipendenteTipo3ConOpzione(const char* dipendente);

// 1 when fnIsDipendenteTipo3ConOpzione holds, the employee's monthly hours (650) are above 22 and
// the payslip is not a part-time one of kind 'R' (312). Such an employee's Saturdays count as
// working days instead of following the five-day week.
int fnIsDipendenteTipo3OltreSoglia(const char* dipendente, const char* busta);

// 1 when the payslip is part-time ('P' at 187) and the employee's part-time kind (312) is 'R'.
int fnIsPartTimeTipoR(const char* dipendente, const char* busta);

}  // namespace kal::filing

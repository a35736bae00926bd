#pragma once
// The working days a CIG event of a payslip takes from the worker's month: the days of the event
// that the employee's calendar neither makes a Sunday nor marks as a holiday.

#include <cstdint>

namespace kal::filing {

// The working days from `dal` to `al` (stored day numbers, both included) in the calendar of
// the employee `numeroDipendente` (master record `dipendente`) of the company of `azienda` (the
// payroll company record): days other than Sundays whose class is not 'F'; at most 26. A
// calendar that cannot be read marks no holidays. 0 when the dates are missing or out of order.
int fnGiorniLavorativiEventoCig(const char* azienda, int numeroDipendente, const char* dipendente,
                                int32_t dal, int32_t al);

}  // namespace kal::filing

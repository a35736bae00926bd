#pragma once
// The working days of a period of a worker's month by his calendar: days that are neither
// Sundays nor holidays, 26 for a whole month less its holidays.

#include <cstdint>

namespace kal::filing {

// The working days from `dal` to `al` (stored day numbers) by the calendar of the month of `al`
// of the employee (master record `dipendente`) of the payroll company record `azienda`: for the
// whole month (the 1st to its last day) 26 less one for every holiday 'F'; otherwise one for
// every day that is neither a Sunday nor a holiday. At most 26; 0 when the employee's calendar
// record is missing or the dates are missing or out of order. When the calendars cannot be
// opened (shown) no day counts as a holiday.
int fnGiorniLavorativiPeriodo(const char* azienda, const char* dipendente, int32_t dal, int32_t al);

}  // namespace kal::filing

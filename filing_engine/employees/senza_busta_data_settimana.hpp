#pragma once
// The week date of the month of an employee without a payslip of the month: the Saturday that
// the week and event steps of the month count from.

#include <cstdint>

namespace kal::filing {

// The date (day number) from the reference payslip: its period start (1969) when filled, unless
// the company keeps attendance with period dates ('S' at 424 and 569, not 'S' at 1024);
// otherwise the first day of the payslip's month, or, for a later payslip of the month (number
// above 0, relationship state at 218 not '5'), the day after the date of the previous payslip of
// the same month and kind. The date is moved back to the Saturday on or before it. 0 when no
// date can be taken: an empty date is not walked.
int32_t fnDataSettimanaSenzaBusta(const char* recordAzienda, const char* busta);

}  // namespace kal::filing

#pragma once
// The days of a home worker's month counted on a six-day week: every seventh day from the first
// day of the month (or of the employment) is a rest day, whatever its weekday.

namespace kal::payslip {

struct CalcoloBustaContext;

// The count (at most 26) into the payslip `busta`'s family-allowance days, paid days and
// contribution quantity; hourly-paid employees have the two quantities in hours. 0.
int sbCalcolaGiorniSettimanaSeiGiorni(CalcoloBustaContext* ctx, char* busta);

}  // namespace kal::payslip

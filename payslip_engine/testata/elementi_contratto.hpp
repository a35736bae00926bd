#pragma once
// The contractual quantities of the month for employees whose pay does not follow the calendar:
// part-timers, employees paid on the contract's monthly figure or on a minimum table with a
// monthly quantity, and home workers paid on a six-day week.

namespace kal::payslip {

struct CalcoloBustaContext;

// Takes the month's contractual quantities into the payslip and its other data (`altriDati`)
// from the paid quantity (payslip 48) and the contract tables. Nothing when the company keeps
// attendance, or for an additional payslip other than option 'N'.
void sbElementiPagaDaContratto(CalcoloBustaContext* ctx, char* altriDati);

// For a home worker: the six-day weeks of the pay period as the paid days (at most 26) and the
// whole weeks; 1 when it set them, 0 otherwise.
int fnGiorniSettimanaSeiGiorniDomicilio(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

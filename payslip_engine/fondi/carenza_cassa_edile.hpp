#pragma once
// The sickness waiting-day rows (MCAREN) of a payslip with a building workers' fund table: the
// row's value per day or hour from the worker's pay, the fund's deductions taken off it, and, for
// a fund that pays no waiting days, the fund's sickness bases computed again.

namespace kal::payslip {

struct CalcoloBustaContext;

// The MCAREN row n of a payslip whose fund table has rates: valued at the table's waiting-day
// percentage, or, when the table has none, cleared and the fund's sickness bases recomputed.
void sbCausaleCassaEdileMalattia(CalcoloBustaContext* ctx, char* altriDati, int n);
// The fund bases of a waiting-day row the fund does not pay: the row's and the earlier MCAREN
// rows' hours join the sickness hours of the fund's sickness step, and the earlier item rows go
// through the fund's subjection again.
void sbCarenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, char* altriDati, int n);
// The unit value of the MCAREN row n from the worker's pay elements, at `fattore` (a percentage,
// 100 leaving the value as it is); the amount follows from a value that is not zero.
void sbValoriOrariCassaEdile(CalcoloBustaContext* ctx, int n, const char* fattore);
// The fund's worker deductions taken off the unit value of row n (`importo` chooses between an
// item's rate and its second rate for the payslips of mode '3').
void sbNettoTrattenuteCassaEdile(CalcoloBustaContext* ctx, const char* importo, int n);

}  // namespace kal::payslip

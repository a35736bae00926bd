#pragma once
// The monthly update of the numeric card: a computed payslip's figures that the later payslips of
// the year and the year-end adjustment read back from the employee's numeric card are added to the
// card of the payslip's year, and the payslip is marked as carried so that the check of the
// year's progressive figures no longer takes it from the payslip archive.

namespace kal::payslip {

struct CalcoloBustaContext;

// Carries `busta` (a payslip record of the archive) onto the numeric card of its year: its IRPEF
// taxable income and withholding, its INPS taxable base, its deduction days, the month counted and
// marked as updated; the surcharge instalments it withheld leave the plans' amounts still due in
// the employee's other data, and its 730 withholdings and refunds go onto the plans' amounts
// withheld and the credits still to refund of the other and supplementary data; the payslip is
// marked carried (120 "S") and rewritten in "buste". 0 done or not due (a payslip already
// carried, a tax-adjustment payslip outside the adjustment month, a call of mode 2); 1 when the
// numeric card, the employee master, the employee's data or the payslip archive could not be read
// or written.
int fnRiportaBustaSuNumerica(CalcoloBustaContext* ctx, char* busta);

}  // namespace kal::payslip

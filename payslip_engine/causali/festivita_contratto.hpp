#pragma once
// The public holidays of the month and the suppressed holidays that the collective agreement
// still pays, as pay-item rows in hours or in days by the employee's pay mode, from the month's
// calendar counts and the employee's contract record.

namespace kal::payslip {

struct CalcoloBustaContext;

// Puts in the holiday rows (FERETH/FERETG, FERSOH/FERSOG, FECSOH/FECSOG, FEFIG) the month needs;
// every other row stays as it is.
void sbCausaliFestivitaDaContratto(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

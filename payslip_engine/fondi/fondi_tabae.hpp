#pragma once
// The contributions a payslip paid to the funds of its sector table that the table marks as
// counting with the insurance premiums of the tax adjustment.

namespace kal::payslip {

// Adds to `totale` (7-byte decimal, in place) the two contribution amounts of the other data
// `altriDati` of every fund of the payslip's sector table (record 'B') marked 'S'. A payslip
// without a sector, or a sector the table does not hold, adds nothing.
void sbSommaFondiTabae(const char* busta, const char* altriDati, char* totale);

}  // namespace kal::payslip

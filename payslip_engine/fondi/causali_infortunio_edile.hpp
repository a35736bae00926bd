#pragma once
// The injury items of building workers: INFED1-3, paid at the hourly pay subject to the
// additional monthly pays times the fund's injury coefficient, and INFGA1-3, whose hours fill the
// first of the two injury bands of the payslip on which the fund's gratuity and provision are
// then computed.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads from the Cassa Edile table of the payslip (payslip code 110) the INFED coefficient and
// the statement option into the context; without a table (or when it cannot be read) both are
// cleared. The item rates are left as they are.
void sbCaricaValoriInfortunioEdile(CalcoloBustaContext* ctx);

// Values row n (INFED1, INFED2 or INFED3): unit value and amount.
void sbValorizzaCausaleINFED(CalcoloBustaContext* ctx, int n);
// Carries the hours of row n (INFGA1, INFGA2 or INFGA3) into the first empty injury band of the
// payslip with the item's rate and second value; the row itself is left unchanged.
void sbValorizzaCausaleINFGA(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip

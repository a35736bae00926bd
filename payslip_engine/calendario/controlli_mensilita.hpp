#pragma once
// The checks that keep the payment of the 13th to 16th pay in line with the company's and the
// employee's settings: the entry of a pay item of an additional pay by hand, and the creation of
// an additional payslip of one of the four pays; both may ask whether to pay a pay in a month
// other than the company's.
//
// Routines of testata/controlli_mensilita that apply the rules of the working calendar, so they sit
// in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The entry row (the 41st row of the context): an item of an additional pay (TREDI, QUATT, QUIND,
// SEDIC and their variants) that the settings do not allow is refused with a message and removed,
// or, when only the month differs from the company's, after a question. 0.
int sbControllaCausaleMensilitaAggiuntiva(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// What a valued pay-item row does besides adding its amount: the question whether a notice or TFR
// item is an other TFR indemnity, the advances and recoveries it settles, the partial totals of
// particular items, and then the row's subjections.
//
// Routines of causali/effetti_causale that apply the rules of the funds, so they sit in its folder,
// above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The side effects and subjections of row n.
void sbEffettiCausaleValorizzata(CalcoloBustaContext* ctx, char* altriDati, int n);

}  // namespace kal::payslip

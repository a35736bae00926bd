#pragma once
// The carried-over adjustment item "IMCODE": after the collaborator's end-of-collaboration
// adjustment of the year, what its refund (or recovery) item "RICODE" set is carried into the
// later payslips of that month, less the "IMCODE" amounts their earlier payslips already took.
// Recomputed at every preparation of the pay items.

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// Payslip visitor of the "IMCODE" total: `dati` is the scan record, the payslip followed by the
// running sum (a 7-byte decimal) and a mark set when a payslip's items cannot be read. Answers 1.
int fnSommaIMCODEBusta(char* busta, void* dati);
// The "IMCODE" amounts, made positive, of the collaborator's base payslips of the payslip's
// month before it, into `totale`; false when the items of one of them cannot be read.
bool sbTotaleCausaliIMCODEAnno(CalcoloBustaSubContext* ctx, const char* busta, core::Dec& totale);
// The "RICODE" items of the end-of-collaboration payslip `fine`, negated, added into `totale`:
// 1 when it carries one, 0 when it carries none, -1 when its items cannot be read.
int fnTotaleCausaliRICODE(CalcoloBustaSubContext* ctx, const char* fine, core::Dec& totale);
// The "IMCODE" row of the payslip set afresh (see above); with an end-of-collaboration payslip
// in the year, the "UDATT" row also takes what that adjustment paid back. A payslip whose earlier
// items cannot be read, or an amount due with no "IMCODE" definition, refuses the calculation.
void sbInserisciCausaleIMCODESub(CalcoloBustaSubContext* ctx, char* busta);

}  // namespace kal::collab

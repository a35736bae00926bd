#pragma once
// The recalculation of an open collaborator payslip after something that feeds it changed (a pay
// item entered, changed or removed, the amounts asked again by the host), and the adjustment of
// the fringe benefits that took a taxable base below zero.

namespace kal::collab {

struct CalcoloBustaSubContext;

// 1 when the payslip is carried onto the numeric sheet (+120 'S') or its tax-assistance totals
// were handed to the host (+223 'S').
int fnBustaAggiornataSub(const char* busta);
// The amounts of the open payslip computed again by the bodies of a new payslip, from its rows
// as they stand. `conserva` 1 keeps the amount carried into the payslip from its own field and
// recomputes even a carried payslip; 0 is the ordinary recalculation, which leaves a payslip
// already carried onto the numeric sheet untouched. A step that is not built stops the payslip
// with its reason (`motivoRifiuto`).
void sbRicalcoloCompletoBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int conserva);
// A payslip of the year computed again by the year-end adjustment: the year's calculation data
// and its stored companions and rows read back, the bonus recoveries and the residual deduction
// items removed (with their stored log), the amounts computed again and the rows written back
// to its pay-item record. A read or a step that fails stops the payslip with its reason.
void sbRicalcoloBustaConguaglioSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The net tax of the open payslip again after its deductions of the month were changed by hand:
// the gross tax less the month's deductions, the large families' carried deduction, the tax
// credit and the withholding items. A payslip already carried onto the numeric sheet, not
// computed automatically, or of kind 'A' keeps its figures. A step that is not built stops the
// payslip with its reason.
void sbRicalcolaImpostaDopoModificaDetrazioniSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The 730 rows of the payslip valued with the month's amounts of their kinds (a debt's
// withholding, or an instalment interest with its amount and rate), and what earlier
// computations of the payslip carried to the next one cleared. Returns 0.
int sbImportiAssistenzaFiscaleRigheSub(CalcoloBustaSubContext* ctx);
// The refunds of a fringe benefit's excess over the taxable bases: the "FRREFI" and "FRREPR" rows
// set afresh from the excesses the tax and contribution bodies noted.
void sbAdeguamentoFringeBenefitSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The host's deductions window of an open collaborator payslip: the deductions worked out for it
// into the window's exchange record (ricalcolo_detrazioni), and the record handed back applied to
// the payslip, which is then computed again; and the same two steps run at the end of a payslip
// when the company asks its deductions to be worked out again.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The window's data: nothing for the main payslip of a collaborator of kind 5 or for
// collaborators of kinds 2, 4 and 7. `proiezione` and `aggiuntivi` as the deductions take them.
void sbDatiRicalcoloDetrazioniSub(CalcoloBustaSubContext* ctx, char* scambio, int proiezione,
                                  int aggiuntivi);
// The payslip's and the numeric sheet's figures that the window shows beside the deductions.
void sbCompilaDatiRicalcoloDetrazioniSub(CalcoloBustaSubContext* ctx, char* scambio);
// The window's income, days and options into the payslip, then its deductions applied.
void sbRicalcolaBustaDetrazioniSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                   const char* scambio, int registraLog);
// The window's deductions (the year's amounts and the month's shares) into the payslip and its
// adjustment data, and the payslip computed again; with `registraLog` its calculation log carried
// into the year's archive. A step that stops leaves its reason in the context.
void sbApplicaDetrazioniRicalcolateSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                       const char* scambio, int registraLog);
// The end of a payslip: its deductions worked out again and applied when the company asks it
// (new payslips; an opened one only when it is computed automatically, not carried and
// writable). 0 done or not due, 1 stopped (the reason in the context).
int sbCompletaDetrazioniBustaSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

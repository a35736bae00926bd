#pragma once
// The further deduction of D.L. 3/2020 granted during the year and not due at the year-end
// adjustment: the collaborator gives it back through the adjustment's withholding, and when it
// is above 60.00 and the general table allows it, in instalments (eight for 2020, ten from
// 2021, L. 178/2020): the adjustment withholds the first one and pays back the rest through
// the "DETRES" item.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The further deduction to give back in instalments at the adjustment (`importo`): the
// smaller of the balance to withhold and the further deduction granted in the year (numeric
// sheet, previous employments, payslips not yet carried). First removes the '+' "DETRES" rows.
// 1 when the amount is above 60.00, else 0 (also in a recalculation, without the table's
// option, with a balance to refund or with the adjustment's own recovery of the further
// deduction).
int fnRestituzioneDetrazioneDL3Sub(CalcoloBustaSubContext* ctx, const char* busta,
                                   const char* datiConguaglio, core::Dec& importo);
// The further deduction granted by the collaborator's previous employments of the master's year
// in the company's "dipprec" (records kept only for the certification left out), into `totale`.
// An archive that cannot be opened is told and counts as zero.
void fnDetrazioneDL3PrecedentiRapportiSub(int ditta, const char* anagrafica, core::Dec& totale);
// The further deduction of the month of each payslip of kind 'A' or 'B' of the year before
// `busta` (from July with `daLuglio`) not yet carried onto the numeric sheet, into `totale`.
void sbTotaleDetrazioneDL3Buste(const char* busta, core::Dec& totale, bool daLuglio);
// Adds the further deduction of the month of one payslip read (its new-adjustment data) when it
// is not carried onto the numeric sheet; always 1.
int fnSommaDetrazioneDL3Busta(const char* busta, core::Dec& totale);
// The "DETRES" item of a give-back of `importo`: `totale` := the amount, `rata` := its first
// instalment (an eighth up to a 2020 master, a tenth after), and the rest on the '+' "DETRES"
// row (its own row, or the first free one; a row fixed by hand is left alone). A missing
// definition stops the payslip, since the rest would otherwise be withheld at once.
void sbInserisciCausaleDETRESSub(CalcoloBustaSubContext* ctx, core::Dec importo, core::Dec& totale,
                                 core::Dec& rata);

}  // namespace kal::collab

#pragma once
// The contribution body of a collaborator payslip: its contribution taxable, the INPS separate
// management's contributions in two bands under the yearly ceiling (the collaborator's and the
// company's shares), then INAIL.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaContributiBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The separate-management contributions: `precedenti` the "Imponibile INPS" of the collaborator's
// earlier payslips of the year not yet carried onto the numeric sheet.
void sbCalcolaContributiINPSSub(core::Dec precedenti, const char* numerica,
                                CalcoloBustaSubContext* ctx);
// The collaborator's other employments of the year (his numeric sheet's earlier employments in
// the collaborators' folder of company `ditta`): their INPS taxable of the months before the
// payslip's end month `meseA` into `prima` and of that month into `corrente`; both 0 without any.
void fnImponibileAltriRapportiSub(const char* numerica, int meseDa, int meseA, core::Dec* prima,
                                  core::Dec* corrente, int ditta);
// The contribution taxable of the pay items in use.
core::Dec fnImponibileCausaliPrevSub(const CalcoloBustaSubContext* ctx);
// 1 when the payslip's contract halves the base from 1 July 2023 up to the contract's date.
int fnRegimeMetaContributiSub(const CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

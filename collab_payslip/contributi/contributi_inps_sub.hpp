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
// The contribution taxable of the pay items in use.
core::Dec fnImponibileCausaliPrevSub(const CalcoloBustaSubContext* ctx);
// 1 when the payslip's contract halves the base from 1 July 2023 up to the contract's date.
int fnRegimeMetaContributiSub(const CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The collaborator's tax deductions of a payslip: the work-income deduction of the year's income
// ("Detrazione lavoro dipendente", which the collaborators' payroll applies to the collaboration
// income), proportioned to the year's days and then to the payslip's days.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The deductions of the month (the payslip's work, spouse, children and other-members fields).
void sbCalcolaDetrazioniMeseSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The work-income deduction of income `reddito` for `giorni` days of the year (mode 1, the
// payslip's): the deduction table of the year is `tabella`.
core::Dec fnDetrazioneLavoroSub(CalcoloBustaSubContext* ctx, const char* tabella, core::Dec reddito,
                                int giorni, const char* numerica);

}  // namespace kal::collab

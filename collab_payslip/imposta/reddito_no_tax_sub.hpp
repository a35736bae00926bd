#pragma once
// The collaborator's income of the year projected for the No Tax deductions of the years up to
// 2006, as the host's No Tax windows show it: the income the numeric sheet and the earlier
// employments of the year already carry with the No Tax deductions they granted added back, the
// year's payslips not yet on the sheet with their No Tax items, the current payslip's, and the fees
// its contracts still plan.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The projection for the payslip `busta` of the context and the collaborator's numeric sheet of
// its year `numerica`, into `risultato` (the master's other income is the caller's). False, with
// the payslip refused and its reason kept, when the year's payslips or their items cannot be
// read; a contracts archive that does not open (told) leaves the fees still planned out.
bool fnRedditoProiettatoNoTaxSub(CalcoloBustaSubContext* ctx, const char* busta,
                                 core::Dec& risultato, const char* numerica);

}  // namespace kal::collab

#pragma once
// The valuation of a collaborator payslip's pay-item rows: each row's amount from its quantity,
// percentage and unit amount, then its part in the payslip's gross total, its fiscal and
// contribution subjection and the special items' effects.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Status 0: the items' totals cleared, the first pass, the second pass (formula rows) with each
// row's completion, the check of a negative gross; any other status: the second pass alone.
void fnCalcolaCausaliBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int stato);

}  // namespace kal::collab

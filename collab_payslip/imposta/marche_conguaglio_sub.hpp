#pragma once
// The adjustment marks of a collaborator's payslips: the results of the year-end adjustment
// cleared from the payslip and its new-adjustment data when the adjustment is withdrawn.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Clears the adjustment's figures of the payslip and of its new-adjustment data (the days of the
// adjustment stay on an adjustment of the previous year). 0.
int sbAzzeraDatiConguaglio(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The sports workers' yearly franchise of the fees paid before 1 July 2023: 10,000.00 a year
// less what the person was already paid in the year (the master's other fees, the numeric
// sheets of each of the person's collaborator codes, the earlier payslips paid and not yet
// carried onto the sheet), taken off the IRPEF taxable of the payslip.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The franchise taken off the IRPEF taxable (838) when the master gives it (what the year left of
// it, `fnFranchigiaSportiviAnnoSub`; the payslip is refused when the year's fees cannot be read); a franchise already
// passed leaves, on an adjustment payslip, the surplus for the year-end step (at most 5,000.00).
void sbFranchigiaFiscaleSub(CalcoloBustaSubContext* ctx, char* altriDati);

}  // namespace kal::collab

#pragma once
// The withholding row on the severance pay accrued and paid in part (TFRMAR): the row of the
// earlier calculation goes, and a new one carries the withholding when there is one.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Removes the first TFRMAR row withheld ('-'); when `importo` is not zero and the TFRMAR
// definition withheld exists and may stand on the payslip, the row where the search stopped
// takes it with `importo` as unit amount and the amount withheld. The rows are compacted. 0.
int sbRigaTfrmar(CalcoloBustaContext* ctx, char* busta, core::Dec importo);

}  // namespace kal::payslip

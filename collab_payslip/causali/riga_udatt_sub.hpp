#pragma once
// The "UDATT" row: what the large families' further deduction pays back to the collaborator (or
// takes back), set by the month's tax, by the year-end adjustment and by the preparation of the
// pay items after an end-of-collaboration adjustment.

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// Sets the "UDATT" row to the amount (a '+' item for a refund, a '-' one for a recovery; none for
// zero) when the calculation manages that row.
void sbImpostaRigaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, core::Dec importo);

}  // namespace kal::collab

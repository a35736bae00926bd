#pragma once
// The large families' further deduction carried in the new-adjustment data: the part the month's
// tax absorbs and the part paid back to the collaborator through the "UDATT" item.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Offsets the carried further deduction against the payslip's net tax: what the tax covers is
// taken off it, the rest is paid back through the "UDATT" row. On an adjustment payslip the
// carried figures are cleared first, and nothing more is done while the adjustment holds its own
// excess of that deduction.
void sbConguagliaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, char* datiConguaglio);
// Sets the "UDATT" row to the amount (a '+' item for a refund, a '-' one for a recovery; none for
// zero) when the calculation manages that row.
void sbImpostaRigaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, core::Dec importo);

}  // namespace kal::collab

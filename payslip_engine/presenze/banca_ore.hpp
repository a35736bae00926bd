#pragma once
#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// Whether an hours-bank pay item (personalisation STFIG, GORIP, NGORI, AGORI, MGORI) may be used
// in the payslip, without hours entered: -1 refused, 0 accepted. Other items are accepted. The
// message goes to the run log (mode 0, level 32 for a refusal), to the payslip's message box
// (mode 1), or nowhere (any other mode).
int fnControllaCausaleBancaOre(CalcoloBustaContext* ctx, const char* definizione, int modo);

}  // namespace kal::payslip

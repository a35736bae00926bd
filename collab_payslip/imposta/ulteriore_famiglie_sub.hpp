#pragma once
// The large families' further deduction carried in the new-adjustment data: the part the month's
// tax absorbs and the part paid back to the collaborator through the "UDATT" item.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The large families' further deduction of income `reddito` into `risultato`: for the month
// (`tipo` 1) its twelfths for the payslip's months, for the year-end adjustment (`tipo` 3) the
// year's amount less what the year's payslips already paid back through "UDATT"; each by the
// collaborator's share. The deduction held up to February 2022: later months give none, and the
// adjustment only takes back what was paid. 1 when a result was produced, 0 when none is due or
// the data cannot be read (a payslip whose items cannot be read refuses the calculation).
int fnUlterioreDetrazioneFamiglieSub(CalcoloBustaSubContext* ctx, char* anagrafica,
                                     const char* busta, core::Dec reddito, core::Dec& risultato,
                                     int tipo);
// Offsets the carried further deduction against the payslip's net tax: what the tax covers is
// taken off it, the rest is paid back through the "UDATT" row. On an adjustment payslip the
// carried figures are cleared first, and nothing more is done while the adjustment holds its own
// excess of that deduction.
void sbConguagliaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, char* datiConguaglio);
// Sets the '+' "RIMDTL" row, the refund of the tax credit the tax could not absorb, to the amount
// (none for zero); nothing on a payslip that is not calculated automatically.
void sbImpostaRigaRIMDTLSub(CalcoloBustaSubContext* ctx, char* busta, core::Dec importo);

}  // namespace kal::collab

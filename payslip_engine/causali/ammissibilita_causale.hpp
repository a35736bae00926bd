#pragma once
// Whether a pay item may stand on the payslip, as the entry of an item asks it and as the engine
// asks it of the items it sets itself: the adjustment payslips, the arrears of earlier years, the
// kind of payslip, the solidarity contracts, the wage supplement's hours, the units of the
// holiday and additional-pay accruals, the items that only a statement, the termination or a
// fund table may bring, the welfare and result-bonus items, the hours bank and the leave items.

namespace kal::payslip {

struct CalcoloBustaContext;

// The admission check of the item `definizione` (a "/usr/pag/base/causa" record) for the entry
// `voce`, laid out as the payslip's pay-item record with the item in its first column (code,
// row type, quantity, percentage, unit value, amount, period and mark). Each refusal is shown
// and answers 1: some leave the entry as it is, some clear its code, some reset the whole entry;
// a few warnings let it go on. On the way the payslip takes the reference year and mark of
// arrears of earlier years, and the entry the item's proposed unit value and, for the wage
// supplement, the general table's rate. 0 admitted.
int fnControlloAmmissibilitaCausale(CalcoloBustaContext* ctx, const char* definizione, char* voce);

}  // namespace kal::payslip

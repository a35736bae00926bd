#pragma once
// The integrative treatment of D.L. 3/2020 at the year-end adjustment: the year's amount due,
// worked from the adjustment data (the year's income, gross tax and deductions) rather than from
// the month, handed to the tax-wedge bonus items that pay the balance or take it back.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Writes the year's treatment due into the adjustment data `e` (read for the year's income, gross
// tax and deductions) and sets the payslip's rows for what
// remains after what was paid; `sezione` is its log section. 0, or the failing read's answer.
int sbTrattamentoIntegrativoConguaglioSub(CalcoloBustaSubContext* ctx, char* e, int sezione);

}  // namespace kal::collab

#pragma once
// The pension-fund figures of the year: the part of the year's pension-fund contributions above
// the deductible limit, which goes back into the IRPEF base, the exempt amounts of the items paid
// into a second fund, and the key of the fund an item is paid into.
//
// Routines of fondi/fondi_pensione_anno that apply the rules of the income tax, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// At year end, on a payslip numbered above 0: the items of the personalisation (COMIAN) taken out
// of the stored item record of the month's payslip numbered one less, whose cost and survey
// records are then worked out again. Always 0: the calculation of the current payslip goes on.
int sbEliminaCausaleBustaPrecedente(CalcoloBustaContext* ctx, const char* personalizzazione);

}  // namespace kal::payslip

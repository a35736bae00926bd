#pragma once
// The pension-fund figures of the year: the part of the year's pension-fund contributions above
// the deductible limit, which goes back into the IRPEF base, the exempt amounts of the items paid
// into a second fund, and the key of the fund an item is paid into.
//
// A routine of fondi/fondi_pensione_anno kept in a file of its own: the year-end removal of an
// item from the month's previous payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// At year end, on a payslip numbered above 0: the items of the personalisation (COMIAN) taken out
// of the stored item record of the month's payslip numbered one less, whose cost and survey
// records are then worked out again. Always 0: the calculation of the current payslip goes on.
int sbEliminaCausaleBustaPrecedente(CalcoloBustaContext* ctx, const char* personalizzazione);

}  // namespace kal::payslip

#pragma once
// The notional-pay row RETFIG of the payslip: the item of that personalisation with the month's
// notional quantity gathered on the payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// Puts the RETFIG item into the row that already carries it or, when a free row comes first, into
// row `*contatore` (the caller's next row), which then advances: the definition's columns, its
// proposed percentage, type 'C', and the payslip's RETFIG quantity. A missing item or an archive
// that cannot be opened is reported by the definition reader; forty used rows, or a counter past
// the last row, leave the payslip as it is.
void sbInserisciRigaRetfig(CalcoloBustaContext* ctx, int* contatore);

}  // namespace kal::payslip

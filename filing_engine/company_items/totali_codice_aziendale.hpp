#pragma once
// The totals record of a company item (2,048 bytes, blank layout 12): the taxable amount of the
// workers counted and the amounts already taken off it.

namespace kal::filing {

// The base of the item: the amount at 247 less the amounts at 254, 261, 268, 275, 310 and 317,
// zero when negative, rounded to the currency; into `base` (7-byte decimal).
void sbBaseTotaliCodice(const char* totali, char* base);

}  // namespace kal::filing

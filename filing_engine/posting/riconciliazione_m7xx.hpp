#pragma once
// The reconciliation of an item of the M7XX class: the item's count of workers is split into
// groups of nine, each recorded under "M709", and a last group of the remaining count under
// "M7" followed by that count.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// For a count n (Conteggio) and an amount A (Importo): n / 9 records of "M709" with A / n x 9
// rounded to the currency, then, when n mod 9 = r is not zero, one of "M7%02d" (r) with A less
// the "M709" amounts. Nothing for n <= 0. The worst result of the records (-1 failure, else 1
// written, 0 nothing).
int sbM7XX_SuddividiRiconciliazione(const VoceDM10* voce);

}  // namespace kal::filing

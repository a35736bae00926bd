#pragma once
// Whether a company item was already declared for a month: the test that keeps a relief offered
// over two declaration months from being posted in both.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// 1 when the section archive of the item's code already holds an item with that code for the
// item's month and year (Mese, Anno) and worker key; else 0, also when the code or its archive is
// missing. The lookup fields of the item (Sezione, RecordCodice, RecordArchivio, ...) are changed.
int fnVoceDM10GiaPresente(VoceDM10* voce);

}  // namespace kal::filing

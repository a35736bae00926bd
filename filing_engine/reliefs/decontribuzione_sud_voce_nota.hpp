#pragma once
// A coded information item of the worker with an identifier or a base, filed in tele_rv and
// recorded in the reconciliation: the way the South decontribution declares its "DESU" items.

namespace kal::filing {

// Files, for the worker of `chiaveLavoratore`, the item `codice` (4 characters) with month and
// year of reference and `importo` (7-byte decimal). With `base` (7-byte decimal) the accumulated
// base is set and the identifier holds the base in digits; without it the identifier is
// `identificativo` (a terminated text, may be null). When the item is filed its code and amount
// are recorded in the reconciliation. The filing's result (1 filed, 0 nothing written, -1 when
// tele_rv cannot be opened); 0 also when the item record cannot be cleared.
int fnPostaVoceTeleRVConNota(const char* parametri, const char* chiaveLavoratore,
                             const char* codice, const char* identificativo, int anno, int mese,
                             const char* base, const char* importo);

}  // namespace kal::filing

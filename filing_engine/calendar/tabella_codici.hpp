#pragma once
// Small tables of event codes: cells of 4 bytes, each a 3-character code ended by a NUL.

namespace kal::filing {

constexpr int LUNGHEZZA_CELLA_CODICE = 4;

// Overwrites the first of the first `celle` cells of `tabella` that equals `codice` (3
// characters) with `nuovo`: 1 replaced, 0 no cell matches (the table unchanged).
int fnSostituisciCodiceTabella(char* tabella, int celle, const char* codice, const char* nuovo);

}  // namespace kal::filing

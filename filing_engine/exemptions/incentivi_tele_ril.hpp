#pragma once
// The company exemption codes in a worker's reconciliation records 'A' of tele_ril: the amounts
// of the other exemption codes that the DM10 tables deduct from a code, and the marking of the
// worker's records with the code once the worker has been counted for it.

namespace kal::filing {

// Adds to `totale` (7-byte decimal) the amounts, rounded to the currency, of the worker's slots
// of the month of `mtele` (its year, month and position) whose code is another code than
// `codice` that its DM10 record marks with 'X' in the byte of `codice` (L903 205, L551 206, L904
// 207, L548 208, L553 209, L906 211, L556 212, L233-L236 213, L572 214, L238 and L239 215), not
// the pseudo-codes "11" (and "10" in the debit block), and that the South-decontribution filter
// keeps. 1 when one was added, 0 none, -1 when tele_ril cannot be opened (shown).
int fnTotaleAltriIncentiviTeleRil(int azienda, const char* mtele, int dipendente,
                                  const char* codice, char* totale);

// Writes `codice` with `importo` (and the code's class byte, when its DM10 record is found) into
// the first free or same-code slot of each of the worker's records 'A' of (anno, mese) of the
// position (10 characters); `dipendente` 0 marks every worker's records. Every record counted
// is rewritten. 1 when a code was written, 0 nothing to write, -1 on an open or write failure
// (shown).
int fnMarcaCodiceTeleRil(int azienda, int anno, int mese, const char* posizione, int dipendente,
                         const char* codice, const char* importo);

}  // namespace kal::filing

#pragma once
// Taking a code's negative amounts out of the reconciliation records of a position's month.

namespace kal::filing {

// In every tele_ril record "A" of the month of the position (10-character code; every position
// when the company has a centralised one), on the side of `codice` (terminated, up to 4
// characters), every amount of the code goes to `totale`; a negative one also goes to
// `totaleNegativi` and its slot is cleared. A record that changed is compacted and rewritten.
// Both totals are 7-byte decimals, set here. 0 done or nothing to do (code missing from the DM10
// tables); -1 when tele_ril cannot be opened ("Errore <%d> in apertura archivio: %s") or a record
// cannot be written.
int fnTogliVociNegativeTeleRil(const char* codice, int azienda, int anno, int mese,
                               const char* posizione, char* totale, char* totaleNegativi);

}  // namespace kal::filing

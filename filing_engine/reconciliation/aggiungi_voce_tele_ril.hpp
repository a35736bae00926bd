#pragma once
// Adding a company-level amount of a DM10 code to the reconciliation records of a position's
// month in "/usr/lav/%04d/tele_ril": the amount is shared evenly among the records that already
// hold the code with the same element number, else among all the records of the month, each in
// its first free slot of the code's side.

namespace kal::filing {

// `posizione` the 10-character INPS position code (every position when the company has a
// centralised one); `codice` a terminated text of up to 4 characters ("11  ": the pay-item code
// that decides the side follows from the sixth character); `marcatore` becomes the third
// character of "10  " and "11  "; `importo` a 7-byte decimal; `elemento` the slot's element
// number (null: 0). A month without records gets an empty one for the position. The shares are
// rounded to the cent, the last record taking the remainder; every record is compacted on both
// sides and rewritten. 0 done or nothing to do (empty code, code missing from the DM10 tables);
// -1 when tele_ril cannot be opened ("Errore <%d> in apertura archivio: tele_ril") or a record
// cannot be written.
int fnAggiungiVoceTeleRil(int azienda, int anno, int mese, const char* posizione, int marcatore,
                          const char* codice, const char* importo, const int* elemento);

}  // namespace kal::filing

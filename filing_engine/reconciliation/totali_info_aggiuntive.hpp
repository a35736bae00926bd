#pragma once
// The additional-information items of a worker's tele_rv ("KC" records) in the reconciliation
// totals: each item of a code that carries additional information and is in the DM10 tables adds
// its amount to the side of its code.

namespace kal::filing {

// Adds to the debit or credit total (7-byte decimals) the amount at 147 of the worker's tele_rv
// "KC" records of the year, month, INPS position (10 characters) and worker (16 characters) with
// the two key integers at 32 and 34 (-1 any) whose code at 454 is an additional-information code
// found in the DM10 tables: a debit code ('D') to `dare`, any other to `avere`. 0 done; 1 when
// tele_rv cannot be opened.
int fnTotaliInfoAggiuntiveTeleRV(int azienda, int anno, int mese, const char* posizione,
                                 const char* lavoratore, int progressivo, int secondo, char* dare,
                                 char* avere);

}  // namespace kal::filing

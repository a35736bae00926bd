#pragma once
// One coded information item of the worker (tele_rv "KC") together with its line in the
// reconciliation, for the builders of the one-off measures that declare an amount of their own.

namespace kal::filing {

// Builds the item from its code (4 characters), identifier text (at most 50 characters; null
// none), year and month of reference, base (38; null none), amount and files it for the worker of
// `mtele`; when filed, records the amount under the code, with the second amount when one is
// given and not zero. Amounts are 7-byte decimals. The filing's result (1 filed, 0 not, -1 when
// tele_rv cannot be opened).
int fnPostaVoceTeleRVBase(const char* parametri, const char* mtele, const char* codice,
                          const char* identificativo, int anno, int mese, const char* base,
                          const char* importo, const char* secondoImporto);

// The same without base and second amount.
int fnPostaVoceTeleRVTesto(const char* parametri, const char* mtele, const char* codice, int anno,
                           int mese, const char* identificativo, const char* importo);

}  // namespace kal::filing

#pragma once
// The items of the 2022 recoveries of the wage-supplement contribution rates: a coded item of the
// worker whose accumulated base (278) is the month's base, written also in digits as its
// identifier, together with its line in the reconciliation.

namespace kal::filing {

// Posts `codice` for the worker of `mtele` with the year and month of reference, the base and
// the amount (7-byte decimals); when filed, records it in the reconciliation with the second
// amount when `secondoImporto` is given and not zero, and then clears that amount, so that only
// the first item of a series carries it. The filing's result.
int fnPostaVoceRecupero(const char* parametri, const char* mtele, char* secondoImporto,
                        const char* codice, int anno, int mese, const char* base,
                        const char* importo);

// The same without a second amount.
int fnPostaVoceRecuperoSemplice(const char* parametri, const char* mtele, const char* codice,
                                int anno, int mese, const char* base, const char* importo);

}  // namespace kal::filing

#pragma once
// arr668st: the work archive of the R668 arrears print in the "HOME" folder, 512-byte records:
// one "A" record per worker (his recovery plan) and one "B" record per catch-up month (the month's
// amounts computed again). Its only index (unique) runs by kind, tax code, year, month and
// element.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::arr668st {

inline constexpr Campo AR_TIPO{"AR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AR_CODICE_FISCALE{"AR_CODICE_FISCALE", 1, 16, TipoCampo::Testo, 0};
// "A": the year and month of the worker's declaration record, element 1; "B": the month's year,
// month and declaration element.
inline constexpr Campo AR_ANNO{"AR_ANNO", 17, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_MESE{"AR_MESE", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_ELEMENTO{"AR_ELEMENTO", 21, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_COGNOME{"AR_COGNOME", 23, 30, TipoCampo::Testo, 0};
inline constexpr Campo AR_NOME{"AR_NOME", 53, 30, TipoCampo::Testo, 0};
// The worker's payroll employee code.
inline constexpr Campo AR_DIPENDENTE{"AR_DIPENDENTE", 83, 2, TipoCampo::Intero, 0};
// "A": the recovery plan's maximum.
inline constexpr Campo AR_MASSIMO{"AR_MASSIMO", 85, 7, TipoCampo::Decimale, 5};
// "B": the six amounts of the month, in the order the computation returns them.
inline constexpr Campo AR_IMPORTI{"AR_IMPORTI", 92, 7, TipoCampo::Decimale, 5, "", 6, 7};
// "B": the taxable pay of the month's declaration pay record.
inline constexpr Campo AR_IMPONIBILE{"AR_IMPONIBILE", 134, 7, TipoCampo::Decimale, 5};
// "A": the recovery plan's fixed percentage.
inline constexpr Campo AR_PERCENTUALE{"AR_PERCENTUALE", 141, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {AR_TIPO,       AR_CODICE_FISCALE, AR_ANNO,    AR_MESE,
                                  AR_ELEMENTO,   AR_COGNOME,        AR_NOME,    AR_DIPENDENTE,
                                  AR_MASSIMO,    AR_IMPORTI,        AR_IMPONIBILE,
                                  AR_PERCENTUALE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 16), parteIntero(17),
                                          parteIntero(19), parteIntero(21)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"arr668st", 512, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::arr668st

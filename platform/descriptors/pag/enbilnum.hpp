#pragma once
// enbilnum: the bilateral-body rows of the employees' numeric sheets,
// "/usr/pag/<company>/enbilnum", 256-byte records: what each bilateral body took from the employee
// in the months of the year already carried onto the numeric sheet. A row carries the letter 'N'
// (0), the year (1), the employee (3), the company (5) and the body (9); its amounts are 7-byte
// decimals. Key 0: letter, year, employee, company, body.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::enbilnum {

inline constexpr Campo NB_TIPO{"NB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo NB_ANNO{"NB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo NB_DIPENDENTE{"NB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo NB_DITTA{"NB_DITTA", 5, 2, TipoCampo::Intero, 0};
// The body's key in "/usr/pag/base/tabebi".
inline constexpr Campo NB_CODICE_ENTE{"NB_CODICE_ENTE", 9, 2, TipoCampo::Intero, 0};
// The year's employer amount, employee amount and the employee amount deducted from the taxable
// income.
inline constexpr Campo NB_TOTALE_AZIENDA{"NB_TOTALE_AZIENDA", 18, 7, TipoCampo::Decimale, 5};
inline constexpr Campo NB_TOTALE_DIPENDENTE{"NB_TOTALE_DIPENDENTE", 25, 7, TipoCampo::Decimale, 5};
inline constexpr Campo NB_DEDOTTO{"NB_DEDOTTO", 32, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    NB_TIPO,        NB_ANNO,           NB_DIPENDENTE,        NB_DITTA,
    NB_CODICE_ENTE, NB_TOTALE_AZIENDA, NB_TOTALE_DIPENDENTE, NB_DEDOTTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5), parteIntero(9)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"enbilnum", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::enbilnum

#pragma once
// diptpdet: the employees' fixed-term contracts, in the company's payroll folder
// "/usr/pag/<company>/diptpdet", 256-byte records. Key 0: employee, year, letter, number (one
// contract); key 1: employee, year and start date (duplicates), the order of the contracts'
// walk.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::diptpdet {

inline constexpr Campo TD_DIPENDENTE{"TD_DIPENDENTE", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_ANNO{"TD_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_LETTERA{"TD_LETTERA", 4, 1, TipoCampo::Testo, 0};
inline constexpr Campo TD_NUMERO{"TD_NUMERO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_DATA_INIZIO{"TD_DATA_INIZIO", 7, 4, TipoCampo::Data, 0};
inline constexpr Campo TD_DATA_FINE{"TD_DATA_FINE", 11, 4, TipoCampo::Data, 0};
// The contribution rate of the entry (per cent).
inline constexpr Campo TD_ALIQUOTA{"TD_ALIQUOTA", 17, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TD_DIPENDENTE, TD_ANNO,        TD_LETTERA,
                                  TD_NUMERO,     TD_DATA_INIZIO, TD_DATA_FINE,
                                  TD_ALIQUOTA};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteTesto(4, 1),
                                          parteIntero(5)};
inline constexpr ParteChiave chiave1[] = {parteIntero(0), parteIntero(2), parteData(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"diptpdet", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::diptpdet

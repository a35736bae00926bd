#pragma once
// edile: the monthly building workers' fund declaration of the company, in the company's payroll
// folder "/usr/pag/<company>/edile". A worker's record of a month is kind "C" with the month, the
// year, the fund's code and the employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::edile {

inline constexpr Campo ED_TIPO{"ED_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ED_MESE{"ED_MESE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_ANNO{"ED_ANNO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_CASSA_EDILE{"ED_CASSA_EDILE", 5, 2, TipoCampo::Intero, 0};
// Two parts of the key that the worker's record leaves at zero.
inline constexpr Campo ED_CHIAVE_7{"ED_CHIAVE_7", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_CHIAVE_9{"ED_CHIAVE_9", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_DIPENDENTE{"ED_DIPENDENTE", 11, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {ED_TIPO,     ED_MESE,     ED_ANNO,      ED_CASSA_EDILE,
                                  ED_CHIAVE_7, ED_CHIAVE_9, ED_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9),
                                          parteIntero(11)};
inline constexpr Chiave chiavi[] = {{true, chiave0}};

inline constexpr Tracciato tracciato{"edile", 512, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::edile

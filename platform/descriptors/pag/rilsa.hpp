#pragma once
// rilsa: the wage-cost survey of the company by month and INPS position, in the company's payroll
// folder "/usr/pag/<company>/rilsa". The survey of a month is kind "RS" with the year, the month
// and the position number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::rilsa {

inline constexpr Campo RS_TIPO{"RS_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo RS_ANNO{"RS_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_MESE{"RS_MESE", 4, 2, TipoCampo::Intero, 0};
// Two parts of the key that the month's survey leaves at zero.
inline constexpr Campo RS_CHIAVE_6{"RS_CHIAVE_6", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CHIAVE_8{"RS_CHIAVE_8", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_POSIZIONE{"RS_POSIZIONE", 10, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {RS_TIPO,     RS_ANNO,     RS_MESE,
                                  RS_CHIAVE_6, RS_CHIAVE_8, RS_POSIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(2), parteIntero(4),
                                          parteIntero(6),   parteIntero(8), parteIntero(10)};
inline constexpr Chiave chiavi[] = {{true, chiave0}};

inline constexpr Tracciato tracciato{"rilsa", 512, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::rilsa

#pragma once
// tele_f1: the public employees' records (kind "F1"), in the company's labour folder
// "/usr/lav/<company>/tele_f1". The year comes before the month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_f1 {

inline constexpr Campo F1_TIPO{"F1_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo F1_ANNO{"F1_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_MESE{"F1_MESE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_LAVORATORE{"F1_LAVORATORE", 6, 16, TipoCampo::Testo, 0};
inline constexpr Campo F1_PROGRESSIVO{"F1_PROGRESSIVO", 22, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_PROGRESSIVO_2{"F1_PROGRESSIVO_2", 24, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_PROGRESSIVO_3{"F1_PROGRESSIVO_3", 26, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {F1_TIPO,        F1_ANNO,          F1_MESE,         F1_LAVORATORE,
                                  F1_PROGRESSIVO, F1_PROGRESSIVO_2, F1_PROGRESSIVO_3};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(2),  parteIntero(4),
                                          parteTesto(6, 16), parteIntero(22), parteIntero(24),
                                          parteIntero(26)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tele_f1", 2048, campi, chiavi, 21, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_f1

#pragma once
// unicig_r: the CIG pay record of the worker (kind U), in the company's labour folder
// "/usr/lav/<company>/unicig_r".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unicig_r {

inline constexpr Campo UR_TIPO{"UR_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo UR_MESE{"UR_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_ANNO{"UR_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_POSIZIONE{"UR_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo UR_LAVORATORE{"UR_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo UR_PROGRESSIVO{"UR_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_PROGRESSIVO_2{"UR_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo UR_PROGRESSIVO_3{"UR_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {UR_TIPO,          UR_MESE,         UR_ANNO,
                                  UR_POSIZIONE,     UR_LAVORATORE,   UR_PROGRESSIVO,
                                  UR_PROGRESSIVO_2, UR_PROGRESSIVO_3};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"unicig_r", 2048, campi, chiavi, 37, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::unicig_r

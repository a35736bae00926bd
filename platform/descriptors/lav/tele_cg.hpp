#pragma once
// tele_cg: the worker's records of kinds A and B, in the company's labour folder
// "/usr/lav/<company>/tele_cg".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_cg {

inline constexpr Campo CG_TIPO{"CG_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo CG_MESE{"CG_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_ANNO{"CG_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_POSIZIONE{"CG_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo CG_LAVORATORE{"CG_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo CG_PROGRESSIVO{"CG_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_PROGRESSIVO_2{"CG_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_PROGRESSIVO_3{"CG_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
// Day records AC.
inline constexpr Campo CG_72{"CG_72", 72, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_74{"CG_74", 74, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_76{"CG_76", 76, 2, TipoCampo::Intero, 0};
inline constexpr Campo CG_88{"CG_88", 88, 1, TipoCampo::Testo, 0};
inline constexpr Campo CG_194{"CG_194", 194, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CG_TIPO,
                                  CG_MESE,
                                  CG_ANNO,
                                  CG_POSIZIONE,
                                  CG_LAVORATORE,
                                  CG_PROGRESSIVO,
                                  CG_PROGRESSIVO_2,
                                  CG_PROGRESSIVO_3,
                                  CG_72,
                                  CG_74,
                                  CG_76,
                                  CG_88,
                                  CG_194};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_cg", 2048, campi, chiavi, 15, "lav"};
static_assert(tracciatoValido(tracciato));

// Kind B.
inline constexpr Tracciato tracciatoB{"tele_cg_b", 2048, campi, chiavi, 16, ""};

}  // namespace kal::pds::tele_cg

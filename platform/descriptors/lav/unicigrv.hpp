#pragma once
// unicigrv: the CIG items of the worker (kind K), records of the tele_rv layout, in the company's
// labour folder "/usr/lav/<company>/unicigrv".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unicigrv {

inline constexpr Campo UV_TIPO{"UV_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo UV_MESE{"UV_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo UV_ANNO{"UV_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo UV_POSIZIONE{"UV_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo UV_LAVORATORE{"UV_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo UV_PROGRESSIVO{"UV_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo UV_PROGRESSIVO_2{"UV_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo UV_PROGRESSIVO_3{"UV_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {UV_TIPO,          UV_MESE,         UV_ANNO,
                                  UV_POSIZIONE,     UV_LAVORATORE,   UV_PROGRESSIVO,
                                  UV_PROGRESSIVO_2, UV_PROGRESSIVO_3};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"unicigrv", 512, campi, chiavi, 9, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::unicigrv

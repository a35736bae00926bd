#pragma once
// tele_som: the agricultural company totals (kind "AS"), in the company's labour folder
// "/usr/lav/<company>/tele_som".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_som {

inline constexpr Campo SOM_TIPO{"SOM_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo SOM_MESE{"SOM_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SOM_ANNO{"SOM_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo SOM_POSIZIONE{"SOM_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo SOM_PROGRESSIVO{"SOM_PROGRESSIVO", 16, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {SOM_TIPO, SOM_MESE, SOM_ANNO, SOM_POSIZIONE, SOM_PROGRESSIVO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(4), parteIntero(2),
                                          parteTesto(6, 10), parteIntero(16)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteIntero(16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_som", 2048, campi, chiavi, 28, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_som

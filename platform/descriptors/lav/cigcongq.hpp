#pragma once
// cigcongq: the CIG adjustments by sequence, in the company's labour folder
// "/usr/lav/<company>/cigcongq".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigcongq {

inline constexpr Campo CCQ_ANNO{"CCQ_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_MESE{"CCQ_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_POSIZIONE{"CCQ_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo CCQ_PROGRESSIVO{"CCQ_PROGRESSIVO", 37, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CCQ_ANNO, CCQ_MESE, CCQ_POSIZIONE, CCQ_PROGRESSIVO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteTesto(4, 10),
                                          parteIntero(37)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigcongq", 2048, campi, chiavi, 32, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cigcongq

#pragma once
// cigcongd: the CIG adjustments by worker, in the company's labour folder
// "/usr/lav/<company>/cigcongd".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigcongd {

inline constexpr Campo CCD_ANNO{"CCD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_MESE{"CCD_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_POSIZIONE{"CCD_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo CCD_LAVORATORE{"CCD_LAVORATORE", 37, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CCD_ANNO, CCD_MESE, CCD_POSIZIONE, CCD_LAVORATORE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteTesto(4, 10),
                                          parteTesto(37, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigcongd", 2048, campi, chiavi, 31, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cigcongd

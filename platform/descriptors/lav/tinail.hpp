#pragma once
// tinail: the yearly INAIL values of the labour area, "/usr/lav/base/tinail": one record per year
// with the minimum daily pay on which the INAIL premium is due (the hourly minimum of a part-time
// worker is six times it over the contract's weekly hours). Key 0: the year.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tinail {

inline constexpr Campo TN_ANNO{"TN_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo TN_MINIMALE_GIORNALIERO{"TN_MINIMALE_GIORNALIERO", 152, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TN_ANNO, TN_MINIMALE_GIORNALIERO};
inline constexpr ParteChiave chiave0[] = {parteIntero(0)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"tinail", 256, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tinail

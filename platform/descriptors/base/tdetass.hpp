#pragma once
// tdetass: the yearly rate of the substitute tax on productivity pay, "/usr/base/tdetass": one
// record per tax year with the rate that replaces income tax and surcharges on the detaxed
// amount. Key 0: the year.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tdetass {

inline constexpr Campo TD_ANNO{"TD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_ALIQUOTA{"TD_ALIQUOTA", 2, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TD_ANNO, TD_ALIQUOTA};
inline constexpr ParteChiave chiave0[] = {parteIntero(0)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"tdetass", 64, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tdetass

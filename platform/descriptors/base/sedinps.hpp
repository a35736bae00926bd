#pragma once
// sedinps: the INPS offices, "/usr/base/sedinps", one record per office keyed by the record kind
// ("B") and the office code; the office's name follows its address.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sedinps {

inline constexpr Campo INPSTR{"INPSTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo INPSCOD{"INPSCOD", 1, 5, TipoCampo::Testo, 0};
inline constexpr Campo INPSCOM{"INPSCOM", 81, 30, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {INPSTR, INPSCOD, INPSCOM};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sedinps", 256, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sedinps

#pragma once
// alici1: the first extension of the municipalities, "/usr/base/alici1", 128-byte records keyed by
// the 4-character municipality code at 0. The agricultural pay elements read the ISTAT code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::alici1 {

inline constexpr Campo ALICODCOM{"ALICODCOM", 0, 4, TipoCampo::Testo, 0};
// ISTAT code of the municipality.
inline constexpr Campo ALICODISTAT{"ALICODISTAT", 91, 6, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ALICODCOM, ALICODISTAT};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"alici1", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::alici1

#pragma once
// alici3: the third extension of the municipalities, "/usr/base/alici3", 1024-byte records keyed by
// the 4-character municipality code at 0.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::alici3 {

inline constexpr Campo ALI3_CODICE{"ALI3_CODICE", 0, 4, TipoCampo::Testo, 0};
// The date on which the municipality was suppressed (merged into another) and the code of the
// municipality that took its place.
inline constexpr Campo ALI3_DATA_SOPPRESSIONE{"ALI3_DATA_SOPPRESSIONE", 572, 4, TipoCampo::Data, 0};
inline constexpr Campo ALI3_COMUNE_SUCCESSORE{"ALI3_COMUNE_SUCCESSORE", 598, 4, TipoCampo::Testo,
                                              0};

inline constexpr Campo campi[] = {ALI3_CODICE, ALI3_DATA_SOPPRESSIONE, ALI3_COMUNE_SUCCESSORE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"alici3", 1024, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::alici3

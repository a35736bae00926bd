#pragma once
// alici2: the second extension of the municipalities, "/usr/base/alici2", 256-byte records keyed by
// the 4-character municipality code at 0.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::alici2 {

inline constexpr Campo ALI2_CODICE{"ALI2_CODICE", 0, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ALI2_CODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"alici2", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::alici2

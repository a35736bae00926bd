#pragma once
// tmag: the pension increases, "/usr/base/tmag": a two-character code, the key, with two
// descriptions of 60 characters. The look-up reads no byte past the second description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tmag {

inline constexpr Campo TMAGCORMAG{"TMAGCORMAG", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TMAGDESCR1{"TMAGDESCR1", 2, 60, TipoCampo::Testo, 0};
inline constexpr Campo TMAGDESCR2{"TMAGDESCR2", 62, 60, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TMAGCORMAG, TMAGDESCR1, TMAGDESCR2};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tmag", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tmag

#pragma once
// voce_assoggettamento_cae: one of the five 17-byte subjection entries of the Cassa Edile table
// (tabcae), as its fields are numbered: fields 0 to 8 one character each, field 9 a 7-byte
// decimal, field 10 one character. A layout inside the table record only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::voce_assoggettamento_cae {

// Fields 0 to 8.
inline constexpr Campo VA_CARATTERI{"VA_CARATTERI", 0, 1, TipoCampo::Testo, 0, "", 9, 1};
// Field 9.
inline constexpr Campo VA_DECIMALE{"VA_DECIMALE", 9, 7, TipoCampo::Decimale, 5};
// Field 10.
inline constexpr Campo VA_ULTIMO{"VA_ULTIMO", 16, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {VA_CARATTERI, VA_DECIMALE, VA_ULTIMO};

inline constexpr Tracciato tracciato{"voce_assoggettamento_cae", 17, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::voce_assoggettamento_cae

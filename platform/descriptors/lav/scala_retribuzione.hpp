#pragma once
// scala_retribuzione: the scale work area of the theoretical pay, 2,111 bytes: the divisor and
// the multiplier the amounts were last rescaled with, the full-month amount of an additional
// payslip and five further amounts, all cleared at the start of the computation.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::scala_retribuzione {

// The first divisor used (set once) and the last multiplier used.
inline constexpr Campo SR_DIVISORE{"SR_DIVISORE", 2055, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SR_MOLTIPLICATORE{"SR_MOLTIPLICATORE", 2062, 7, TipoCampo::Decimale, 5};
// The full-month amount of an additional payslip.
inline constexpr Campo SR_IMPORTO_MESE{"SR_IMPORTO_MESE", 2069, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SR_2076{"SR_2076", 2076, 7, TipoCampo::Decimale, 5, "", 5, 7};
// The eight amounts above in a row, as the computation clears them. Not in campi[]: its
// occurrences overlay the fields above.
inline constexpr Campo SR_VALORI{"SR_VALORI", 2055, 7, TipoCampo::Decimale, 5, "SR_DIVISORE", 8, 7};

inline constexpr Campo campi[] = {SR_DIVISORE,
                                  SR_MOLTIPLICATORE,
                                  SR_IMPORTO_MESE,
                                  SR_2076};

inline constexpr Tracciato tracciato{"scala_retribuzione", 2111, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::scala_retribuzione

#pragma once
// voce_ente: one 25-byte entry of a payslip's accumulator of bilateral-body items: the body code,
// its base and its first and second parts, gathered per body before they are posted. A work
// record only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::voce_ente {

inline constexpr Campo VE_CODICE{"VE_CODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo VE_IMPONIBILE{"VE_IMPONIBILE", 4, 7, TipoCampo::Decimale, 5};
inline constexpr Campo VE_PRIMA_PARTE{"VE_PRIMA_PARTE", 11, 7, TipoCampo::Decimale, 5};
inline constexpr Campo VE_SECONDA_PARTE{"VE_SECONDA_PARTE", 18, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {VE_CODICE, VE_IMPONIBILE, VE_PRIMA_PARTE, VE_SECONDA_PARTE};

inline constexpr Tracciato tracciato{"voce_ente", 25, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::voce_ente

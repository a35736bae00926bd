#pragma once
// codcnel: the CNEL contract codes of the labour area, "/usr/lav/base/codcnel", keyed by 'A' and
// the 4-character code. A code that is replaced from a date on holds that date and its successor.
// Only the bytes the declaration reads are described: the stored records may be longer, so the
// layout has no template of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codcnel {

inline constexpr Campo CNEL_TREC{"CNEL_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNEL_COD{"CNEL_COD", 1, 4, TipoCampo::Testo, 0};
// From this date the code is replaced by the successor.
inline constexpr Campo CNEL_DATA_SOSTITUTO{"CNEL_DATA_SOSTITUTO", 1110, 4, TipoCampo::Data, 0};
inline constexpr Campo CNEL_SOSTITUTO{"CNEL_SOSTITUTO", 1124, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CNEL_TREC, CNEL_COD, CNEL_DATA_SOSTITUTO, CNEL_SOSTITUTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codcnel", 1128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codcnel

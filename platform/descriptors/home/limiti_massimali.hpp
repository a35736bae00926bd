#pragma once
// limiti_massimali: the limits record whose two ceilings split two amounts between them (the
// caller's record; only the two ceilings are read).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::limiti_massimali {

// The ceiling of the first amount and that of the second (which also bounds their sum).
inline constexpr Campo LM_MASSIMALE_PRIMO{"LM_MASSIMALE_PRIMO", 220, 7, TipoCampo::Decimale, 5};
inline constexpr Campo LM_MASSIMALE_SECONDO{"LM_MASSIMALE_SECONDO", 286, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {LM_MASSIMALE_PRIMO, LM_MASSIMALE_SECONDO};

inline constexpr Tracciato tracciato{"limiti_massimali", 293, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::limiti_massimali

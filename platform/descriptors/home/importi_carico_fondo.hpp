#pragma once
// importi_carico_fondo: the amounts record that the callers of the fund contribution posting hand
// over: three amounts already charged to the pay item, of which the posting takes the one of the
// index it is given. It is a caller's buffer, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::importi_carico_fondo {

inline constexpr Campo ICF_IMPORTO_CARICO{"ICF_IMPORTO_CARICO", 1344, 7, TipoCampo::Decimale, 5, "",
                                          3, 7};

inline constexpr Campo campi[] = {ICF_IMPORTO_CARICO};

inline constexpr Tracciato tracciato{"importi_carico_fondo", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::importi_carico_fondo

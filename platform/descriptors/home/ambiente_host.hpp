#pragma once
// ambiente_host: the caller's host structure of a payslip operation (`AmbienteHost`). The engine
// reads only its little-endian word at byte 12, the handle of the caller's grid of pay-item rows.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ambiente_host {

inline constexpr Campo AH_TABELLA_RIGHE{"AH_TABELLA_RIGHE", 12, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {AH_TABELLA_RIGHE};

inline constexpr Tracciato tracciato{"ambiente_host", 16, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ambiente_host

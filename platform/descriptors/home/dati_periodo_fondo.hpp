#pragma once
// dati_periodo_fondo: the employee data that the callers of the fund contribution posting hand
// over: the date whose month and year choose the bilateral-body codes of the period. It is a
// caller's buffer, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dati_periodo_fondo {

inline constexpr Campo DPF_DATA_PERIODO{"DPF_DATA_PERIODO", 67, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {DPF_DATA_PERIODO};

inline constexpr Tracciato tracciato{"dati_periodo_fondo", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dati_periodo_fondo

#pragma once
// altri_periodi: the working copy of a payslip's other data ('D') that carries the periods of its
// solidarity-fund slots, 3,000 bytes: the stored 2,048 bytes of the other data first, then for
// each of the four slots ("SOLID1", "SOLID2", "SOLID3", "SOLFIG") the start and the end of its
// event. A work area only: it is never stored.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::altri_periodi {

inline constexpr Campo AP_INIZIO_FONDO{"AP_INIZIO_FONDO", 2248, 4, TipoCampo::Data, 0, "", 4, 4};
inline constexpr Campo AP_FINE_FONDO{"AP_FINE_FONDO", 2268, 4, TipoCampo::Data, 0, "", 4, 4};

inline constexpr Campo campi[] = {AP_INIZIO_FONDO,
                                  AP_FINE_FONDO};

inline constexpr Tracciato tracciato{"altri_periodi", 3000, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::altri_periodi

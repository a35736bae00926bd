#pragma once
// lavinps: the labour area's INPS positions of the companies ("/usr/lav/base/lavinps"), with the
// layout of the payroll positions.

#include "platform/descriptors/pag/inps.hpp"

namespace kal::pds::lavinps {

inline constexpr Tracciato tracciato{"lavinps", 512, inps::campi, inps::chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavinps

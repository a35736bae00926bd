#pragma once
// tsub_ril: the collaborators' reconciliation records, in the company's labour folder
// "/usr/lav/<company>/tsub_ril". Same record as tele_ril: its fields are tele_ril's.

#include "platform/descriptors/lav/tele_ril.hpp"

namespace kal::pds::tsub_ril {

inline constexpr Tracciato tracciato{"tsub_ril", tele_ril::tracciato.lunghezza, tele_ril::campi,
                                     tele_ril::chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tsub_ril

#pragma once
// parametri: the parameter record of a declaration run (the first 512 characters of the wizard's
// options record, the same bytes as "lavmente"), passed by address to every step of the run and
// read and written by them. Integers are 2-byte integers. It is a work area only: no archive
// stores it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::parametri {

// Reduction already applied in the run (7-byte decimal), accumulated by the relief steps.
inline constexpr Campo PAR_ACCUMULO_RIDUZIONE{"PAR_ACCUMULO_RIDUZIONE", 505, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {PAR_ACCUMULO_RIDUZIONE};

inline constexpr Tracciato tracciato{"parametri", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::parametri

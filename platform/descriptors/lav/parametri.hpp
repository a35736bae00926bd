#pragma once
// parametri: the parameter record of a declaration run (the first 512 characters of the wizard's
// options record, the same bytes as "lavmente"), passed by address to every step of the run and
// read and written by them. Integers are 2-byte integers. It is a work area only: no archive
// stores it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::parametri {

// Work integers that the posting and reconciliation steps fill for the item in hand.
inline constexpr Campo PAR_LAVORO_1{"PAR_LAVORO_1", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo PAR_LAVORO_2{"PAR_LAVORO_2", 13, 2, TipoCampo::Intero, 0};
inline constexpr Campo PAR_LAVORO_3{"PAR_LAVORO_3", 15, 2, TipoCampo::Intero, 0};
// Reduction already applied in the run (7-byte decimal), accumulated by the relief steps.
inline constexpr Campo PAR_ACCUMULO_RIDUZIONE{"PAR_ACCUMULO_RIDUZIONE", 505, 7,
                                              TipoCampo::Decimale, 5};
// Payroll employee code of the person in work.
inline constexpr Campo PAR_DIPENDENTE{"PAR_DIPENDENTE", 109, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {PAR_LAVORO_1,
                                  PAR_LAVORO_2,
                                  PAR_LAVORO_3,
                                  PAR_ACCUMULO_RIDUZIONE,
                                  PAR_DIPENDENTE};

inline constexpr Tracciato tracciato{"parametri", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::parametri

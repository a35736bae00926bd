#pragma once
// The conventional pay of a building workers' fund for a contract level: the four amounts a
// fund's conventional pay table sets for the level (the first the conventional hourly pay), kept
// by level beside the collective agreement's tables ("tabcorcv", layout in
// platform/descriptors/pag/tabcorcv.hpp).

#include <cstdint>

#include "platform/labor/tabelle_contratto.hpp"

namespace kal::labor::accordi {

// The level record of conventional pay table `codice` into `buffer` (2,048 bytes, the four
// amounts at 9, 16, 23 and 30), for the request's contract key and kind of worker and the level
// `progressivo`, or, when that is 0, the level the request's level text names. 1 found, 0 no such
// level or no values for it, or a failure code of the agreement readers (TABCO_...); the buffer
// is written only when found.
int fnLetturaBufferLivelloCassaEdileW32(const StrutturaArchTabco* struttura, int32_t codice,
                                        int32_t progressivo, char* buffer);

}  // namespace kal::labor::accordi

#pragma once
// The comparison month of an apprentice and the end of his apprenticeship, as the level's
// intervals count them: the whole months run from the start of the apprenticeship to the
// reference date (a month not yet completed does not count), and the last day of the level's
// last interval.

#include <cstdint>

#include "platform/labor/intervallo_apprendista.hpp"

namespace kal::labor::accordi {

// `mesi` in: the caller's month count; out: the count of the tables for the request's start and
// reference dates. `progressivo` names the level (0 takes the request's level text). The end of
// the apprenticeship goes into `FineIntervallo` (0 when the level has no intervals). Without a
// level, intervals or dates the count is left as given.
void sbCalcolaMeseConfrontoEDataFineApprendistatoW32(StrutturaIntervalloApprendista* struttura,
                                                     int32_t* mesi, int32_t progressivo);

}  // namespace kal::labor::accordi

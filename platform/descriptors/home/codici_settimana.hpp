#pragma once
// codici_settimana: the event codes of one week group of a pay-data record (the 57 bytes of a
// group's TR_SETTIMANA_EVENTI in tele_r), nineteen codes of three characters one after the
// other, filled from the first. A work layout only, not an archive.

#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codici_settimana {

// The group's event codes ("MA0", "CGO", ...); blank or zero when free.
inline constexpr Campo CS_CODICE{"CS_CODICE", 0, 3, TipoCampo::Testo, 0, "", 19, 3};

inline constexpr Campo campi[] = {CS_CODICE};

inline constexpr Tracciato tracciato{"codici_settimana", 57, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));
// The layout covers a week group's codes exactly.
static_assert(tracciato.lunghezza == tele_r::TR_SETTIMANA_EVENTI.lunghezza);

}  // namespace kal::pds::codici_settimana

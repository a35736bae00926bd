#pragma once
// evcigbs_esteso: a CIG-event record of a payslip (evcigbs, 2,048 bytes) followed by the fields
// the engine fills outside the record: the description of its CIG kind and the authorisation of
// its event (2,094 bytes, the caller's buffer).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::evcigbs_esteso {

// The evcigbs record, in its own layout.
inline constexpr Campo EBE_RECORD{"EBE_RECORD", 0, 2048, TipoCampo::Testo, 0};
inline constexpr Campo EBE_DESCRIZIONE{"EBE_DESCRIZIONE", 2048, 30, TipoCampo::Testo, 0};
inline constexpr Campo EBE_AUTORIZZAZIONE{"EBE_AUTORIZZAZIONE", 2078, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {EBE_RECORD, EBE_DESCRIZIONE, EBE_AUTORIZZAZIONE};

inline constexpr Tracciato tracciato{"evcigbs_esteso", 2094, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::evcigbs_esteso

#pragma once
// cella_evento_dmag: one 20-byte event cell of the agricultural builders (amount, period and
// number of days of an event of the payslip's month). It is a work area only.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cella_evento_dmag {

inline constexpr Campo CE_IMPORTO{"CE_IMPORTO", 0, 7, TipoCampo::Decimale, 5};
// The period: first start date and latest end date.
inline constexpr Campo CE_DATA_DAL{"CE_DATA_DAL", 7, 4, TipoCampo::Data, 0};
inline constexpr Campo CE_DATA_AL{"CE_DATA_AL", 11, 4, TipoCampo::Data, 0};

// The number of days of the event.
inline constexpr Campo CE_GIORNI{"CE_GIORNI", 16, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {CE_IMPORTO, CE_DATA_DAL, CE_DATA_AL, CE_GIORNI};

inline constexpr Tracciato tracciato{"cella_evento_dmag", 20, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cella_evento_dmag

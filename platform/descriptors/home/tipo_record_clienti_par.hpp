#pragma once
// tipo_record_clienti_par: the record type that the customer aggregations add, in memory, to the
// customers record of movement procedure 8: "A" before every read by customer code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tipo_record_clienti_par {

inline constexpr Campo CLTIPOREC{"CLTIPOREC", 0, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CLTIPOREC};

inline constexpr Tracciato tracciato{"tipo_record_clienti_par", 1, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tipo_record_clienti_par

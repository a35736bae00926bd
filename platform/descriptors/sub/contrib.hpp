#pragma once
// sub_contrib: the collaborators' contribution table "/usr/sub/base/contrib", one record per
// contribution code (the code a collaborator payslip names), read through the shared-table reader
// with its amounts converted to the payslip currency. Rates are percentages.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_contrib {

// The first rate of the half-base regime, which the collaborator's second worker record carries
// when his payslip gives none.
inline constexpr Campo CB_ALIQUOTA_MEZZO_IMPONIBILE{"CB_ALIQUOTA_MEZZO_IMPONIBILE", 89, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {CB_ALIQUOTA_MEZZO_IMPONIBILE};

inline constexpr Tracciato tracciato{"sub_contrib", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_contrib

#pragma once
// sub_dipd: the collaborator's other data of a year, in the company's folder
// "/usr/sub/<company>/dipd" (2,048 bytes), keyed by the year at 0 and the collaborator at 2: the
// entertainment and sports fund's taxable carried there from earlier payrolls of the year.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dipd {

inline constexpr Campo SDD_ANNO{"SDD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo SDD_COLLABORATORE{"SDD_COLLABORATORE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SDD_IMPONIBILE_ENPALS{"SDD_IMPONIBILE_ENPALS", 569, 7, TipoCampo::Decimale,
                                             5};

inline constexpr Campo campi[] = {SDD_ANNO, SDD_COLLABORATORE, SDD_IMPONIBILE_ENPALS};

inline constexpr Tracciato tracciato{"sub_dipd", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dipd

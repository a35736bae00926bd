#pragma once
// The contribution-relief quotas on second-level pay already used, as the withholding step hands
// them to the yearly computation of the quotas: the employer's and the worker's quotas of class A
// and of class T, and the worker's contributions on the productivity items of the months without
// the substitute tax. A record in memory, no archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::quote_sgravio_usate {

inline constexpr Campo QSU_DATORE_A{"QSU_DATORE_A", 4, 7, TipoCampo::Decimale, 5};
inline constexpr Campo QSU_LAVORATORE_A{"QSU_LAVORATORE_A", 11, 7, TipoCampo::Decimale, 5};
inline constexpr Campo QSU_DATORE_T{"QSU_DATORE_T", 18, 7, TipoCampo::Decimale, 5};
inline constexpr Campo QSU_LAVORATORE_T{"QSU_LAVORATORE_T", 25, 7, TipoCampo::Decimale, 5};
inline constexpr Campo QSU_CONTRIBUTI_PRODUTTIVITA{"QSU_CONTRIBUTI_PRODUTTIVITA", 32, 7,
                                                   TipoCampo::Decimale, 5};

}  // namespace kal::pds::quote_sgravio_usate

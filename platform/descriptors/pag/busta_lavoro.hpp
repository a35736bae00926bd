#pragma once
// busta_lavoro: the payslip as the calculation holds it, the 3,000-byte slot of the host record.
// The first 2,048 bytes are the stored payslip of "buste"; the bytes past it are work fields of
// one calculation, never stored.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busta_lavoro {

// 'X' once the host has been asked whether the building workers' fund code of the master goes
// on the payslip.
inline constexpr Campo BL_CASSA_EDILE_CHIESTA{"BL_CASSA_EDILE_CHIESTA", 2353, 1, TipoCampo::Testo,
                                              0};
// 'X' once the average-workforce warning of the sector band has been shown for the payslip.
inline constexpr Campo BL_AVVISO_FORZA_AZIENDALE{"BL_AVVISO_FORZA_AZIENDALE", 2354, 1,
                                                 TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BL_CASSA_EDILE_CHIESTA, BL_AVVISO_FORZA_AZIENDALE};

inline constexpr Tracciato tracciato{"busta_lavoro", 3000, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

// The No Tax Area recomputed month by month (tax years before 2007): percentage, deduction and its
// base and additional parts, before the calculation takes them into the payslip. Outside the
// field list: an empty slot keeps its zeros.
inline constexpr Campo BL_NOTAX_PERCENTUALE_RICALCOLATA{"BL_NOTAX_PERCENTUALE_RICALCOLATA", 2134, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo BL_NOTAX_DEDUZIONE_RICALCOLATA{"BL_NOTAX_DEDUZIONE_RICALCOLATA", 2141, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo BL_NOTAX_QUOTA_BASE_RICALCOLATA{"BL_NOTAX_QUOTA_BASE_RICALCOLATA", 2148, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo BL_NOTAX_QUOTA_AGGIUNTIVA_RICALCOLATA{
    "BL_NOTAX_QUOTA_AGGIUNTIVA_RICALCOLATA", 2155, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::busta_lavoro

namespace kal::pds::busta_lavoro {

// The No Tax Family deduction recomputed for the payslip (tax years 2005 and 2006): percentage,
// total and its shares (spouse, children "F", children "M", the master's further flag, disabled
// children "H", other dependants "A"), before the host's recalculation takes them into the
// new-adjustment data. Outside the field list, as the No Tax Area fields above.
inline constexpr Campo BL_NTF_PERCENTUALE{"BL_NTF_PERCENTUALE", 2163, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_TOTALE{"BL_NTF_TOTALE", 2170, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_CONIUGE{"BL_NTF_CONIUGE", 2177, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_FIGLI_F{"BL_NTF_FIGLI_F", 2184, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_FIGLI_M{"BL_NTF_FIGLI_M", 2191, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_ULTERIORE{"BL_NTF_ULTERIORE", 2198, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_FIGLI_H{"BL_NTF_FIGLI_H", 2205, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BL_NTF_ALTRI{"BL_NTF_ALTRI", 2212, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::busta_lavoro

#pragma once
// busta_dmag: the payslip work buffer of the agricultural builders, 2,450 bytes: the payslip record
// (its fields are those of `buste`) followed by the agricultural data of the payslip's pay-item
// record that `sbDatiAgricoliBusta` appends. It is a work area only: no archive stores it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busta_dmag {

// Payslip fields the agricultural builder reads on the payslip part of the buffer: the days of
// the CIG supplement (69) and two further amounts of it (866, 873) beside the payslip's 859 and
// 440. Out of campi[]: the payslip part of the buffer is the payslip's own layout.
inline constexpr Campo BA_GIORNI_CIG{"BA_GIORNI_CIG", 69, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_IMPORTO_CIG_866{"BA_IMPORTO_CIG_866", 866, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_IMPORTO_CIG_873{"BA_IMPORTO_CIG_873", 873, 7, TipoCampo::Decimale, 5};

// Tariff zone of the pay-item record, two characters ("1 " to "5 ").
inline constexpr Campo BA_ZONA_TARIFFARIA{"BA_ZONA_TARIFFARIA", 2087, 2, TipoCampo::Testo, 0};
// Agricultural position number; a joint company's payslip may carry its referent's instead.
inline constexpr Campo BA_NUMERO_POSIZIONE{"BA_NUMERO_POSIZIONE", 2288, 2, TipoCampo::Intero, 0};
// Qualification key of the agricultural qualification table (1 when the pay-item record has none).
inline constexpr Campo BA_CHIAVE_QUALIFICA{"BA_CHIAVE_QUALIFICA", 2290, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {BA_ZONA_TARIFFARIA,
                                  BA_NUMERO_POSIZIONE,
                                  BA_CHIAVE_QUALIFICA};

inline constexpr Tracciato tracciato{"busta_dmag", 2450, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busta_dmag

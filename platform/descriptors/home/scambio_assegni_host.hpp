#pragma once
// scambio_assegni_host: the work record the engine hands to the host when the allowance table
// leaves the family allowance to the host: the table's INPS code, the family members and income
// going out, the monthly allowance, the income band and the table's largest member column coming
// back.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::scambio_assegni_host {

inline constexpr Campo SAH_CODICE_TABELLA{"SAH_CODICE_TABELLA", 0, 3, TipoCampo::Testo, 0};
inline constexpr Campo SAH_COMPONENTI{"SAH_COMPONENTI", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SAH_REDDITO{"SAH_REDDITO", 5, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAH_IMPORTO{"SAH_IMPORTO", 12, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAH_FASCIA{"SAH_FASCIA", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo SAH_COLONNA_MASSIMA{"SAH_COLONNA_MASSIMA", 21, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {SAH_CODICE_TABELLA, SAH_COMPONENTI, SAH_REDDITO,
                                  SAH_IMPORTO,        SAH_FASCIA,     SAH_COLONNA_MASSIMA};

inline constexpr Tracciato tracciato{"scambio_assegni_host", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::scambio_assegni_host

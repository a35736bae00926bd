#pragma once
// sub_ditte: the company records of the collaborators' payroll, "/usr/sub/base/ditte", one per
// company: 'A' at 0 and the company code at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_ditte {

inline constexpr Campo DS_TIPO{"DS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DS_DITTA{"DS_DITTA", 1, 2, TipoCampo::Intero, 0};
// The declaration month in which the 2022 recovery of the contributions above the daily ceiling
// is made (E775, E776); 0: any month from October 2022.
inline constexpr Campo DS_MESE_RECUPERO_2022{"DS_MESE_RECUPERO_2022", 1431, 2, TipoCampo::Intero,
                                             0};

inline constexpr Campo campi[] = {DS_TIPO, DS_DITTA, DS_MESE_RECUPERO_2022};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sub_ditte", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_ditte

#pragma once
// pannello: the calculation dates of the company panel, in "/usr/lav/<company>/pannello": for
// each section letter ('A' employees, 'B' collaborators) and month, the day on which the monthly
// declaration was last computed or its months reset.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::pannello {

inline constexpr Campo PN_SEZIONE{"PN_SEZIONE", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PN_ANNO{"PN_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PN_MESE{"PN_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo PN_DATA_CALCOLO{"PN_DATA_CALCOLO", 5, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {PN_SEZIONE, PN_ANNO, PN_MESE, PN_DATA_CALCOLO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"pannello", 64, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::pannello

#pragma once
// dip_sost: the employees left out of the company's workforce of a month (leavers counted as
// substituted), 64 bytes, in the "HOME" folder.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dip_sost {

inline constexpr Campo DS_NUMERO{"DS_NUMERO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo DS_CODICE_LAVORATORE{"DS_CODICE_LAVORATORE", 2, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DS_NUMERO, DS_CODICE_LAVORATORE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0)};
inline constexpr ParteChiave chiave1[] = {parteTesto(2, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"dip_sost", 64, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dip_sost

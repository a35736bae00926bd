#pragma once
// codconf: the union-representation contract codes of the declaration, "/usr/lav/base/codconf",
// keyed by "A" and the 6-character code, with its description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codconf {

inline constexpr Campo CCF_TIPO{"CCF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CCF_CODICE{"CCF_CODICE", 1, 6, TipoCampo::Testo, 0};
inline constexpr Campo CCF_DESCRIZIONE{"CCF_DESCRIZIONE", 7, 80, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CCF_TIPO, CCF_CODICE, CCF_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

// The readers hold the record in a buffer of 512 characters.
inline constexpr Tracciato tracciato{"codconf", 512, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codconf

#pragma once
// fedsind: the union federations of the declaration, "/usr/lav/base/fedsind", keyed by "A"
// and the 6-character code, with its description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::fedsind {

inline constexpr Campo FSI_TIPO{"FSI_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FSI_CODICE{"FSI_CODICE", 1, 6, TipoCampo::Testo, 0};
inline constexpr Campo FSI_DESCRIZIONE{"FSI_DESCRIZIONE", 7, 80, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {FSI_TIPO, FSI_CODICE, FSI_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

// The readers hold the record in a buffer of 512 characters.
inline constexpr Tracciato tracciato{"fedsind", 512, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fedsind

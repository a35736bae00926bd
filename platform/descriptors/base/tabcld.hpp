#pragma once
// tabcld: INPS's contribution types, "/usr/base/tabcld", keyed by the record kind ("A") and the
// two-character type.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabcld {

inline constexpr Campo TABCLDTREC{"TABCLDTREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TABCLDCOD{"TABCLDCOD", 1, 2, TipoCampo::Testo, 0};
// The description as two 60-character lines, which the look-up list joins into one.
inline constexpr Campo TABCLD_DESCRIZIONE{"TABCLD_DESCRIZIONE", 3, 120, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TABCLDTREC, TABCLDCOD, TABCLD_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabcld", 128, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabcld

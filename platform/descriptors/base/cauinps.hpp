#pragma once
// cauinps: INPS's table of contribution causals, "<data root>/base/cauinps", read through layout
// 0 of the descriptor "unicainp". Records of kind 'A' are the bilateral-convention causals the
// UniEmens file declares by code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cauinps {

inline constexpr Campo UNICAINPTREC{"UNICAINPTREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNICAINPCAUS{"UNICAINPCAUS", 1, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {UNICAINPTREC, UNICAINPCAUS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cauinps", 128, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cauinps

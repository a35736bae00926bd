#pragma once
// "causa", record 0 of the descriptor "BasCau01": the warehouse causals, "/usr/mag/base/causa"
// under the data root. Key 0: record kind ("M") and causal code.
// Offsets and lengths chosen here: only the three fields' names are given.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::bascau01 {

inline constexpr Campo CATIPOREC{"CATIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CACDMVMG{"CACDMVMG", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo CADESCAUS{"CADESCAUS", 5, 40, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CATIPOREC, CACDMVMG, CADESCAUS};

inline constexpr ParteChiave chiave0[] = {parteTesto(CATIPOREC.offset, CATIPOREC.lunghezza),
                                          parteLong(CACDMVMG.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr std::string_view PERCORSO = "/usr/mag/base/causa";
inline constexpr Tracciato tracciato{"causa", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::bascau01

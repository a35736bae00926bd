#pragma once
// ctcla: the code tables of the declaration, "/usr/lav/base/ctcla", one table per letter ("D"
// the citizenships): the letter, the code (up to ten characters from 3) and its description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ctcla {

inline constexpr Campo CTCLA_TR{"CTCLA_TR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CTCLA_COD{"CTCLA_COD", 3, 10, TipoCampo::Testo, 0};
inline constexpr Campo CTCLA_DES{"CTCLA_DES", 13, 512, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CTCLA_TR, CTCLA_COD, CTCLA_DES};

// The readers look the code up by key 1, the letter and the code.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 13)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteTesto(3, 10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};

inline constexpr Tracciato tracciato{"ctcla", 1024, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ctcla

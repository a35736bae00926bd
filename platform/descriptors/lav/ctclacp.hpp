#pragma once
// ctclacp: the professional qualifications of the declaration (the national classification of
// occupations), "/usr/lav/base/ctclacp", records "C": the twelve-character code from 3 and its
// description, laid out as the other code tables of the declaration.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ctclacp {

inline constexpr Campo CTCLACP_TR{"CTCLACP_TR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CTCLACP_COD{"CTCLACP_COD", 3, 12, TipoCampo::Testo, 0};
inline constexpr Campo CTCLACP_DES{"CTCLACP_DES", 15, 512, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CTCLACP_TR, CTCLACP_COD, CTCLACP_DES};

// The readers look the code up by key 1, the letter and the code.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 15)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteTesto(3, 12)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};

inline constexpr Tracciato tracciato{"ctclacp", 1024, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ctclacp

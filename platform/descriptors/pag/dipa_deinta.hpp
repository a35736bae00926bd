#pragma once
// dipa_deinta: the supplementary master's (dipa) deduction amounts that the payslip's "DEINTA"
// items are worked from, as the agricultural elements V3 to V8 read them: six pairs, the first
// amount of pair k among the twelve-byte group at 1319 and the four amounts from 1946, the second
// the k-th of the six shared deductions from 1974 (dipa's DA_DETRAZIONI_RIPARTITE). It is a view
// of the dipa record only: no archive stores it apart.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipa_deinta {

// First amounts of the pairs V3 and V4.
inline constexpr Campo DD_PRIMO_V3_V4{
    "DD_PRIMO_V3_V4", 1319, 7, TipoCampo::Decimale, 5, "", 2, 7};
// First amounts of the pairs V5 to V8.
inline constexpr Campo DD_PRIMO_V5_V8{
    "DD_PRIMO_V5_V8", 1946, 7, TipoCampo::Decimale, 5, "", 4, 7};
// Second amounts of the six pairs (the shared deductions).
inline constexpr Campo DD_SECONDO{"DD_SECONDO", 1974, 7, TipoCampo::Decimale, 5, "", 6, 7};

inline constexpr Campo campi[] = {DD_PRIMO_V3_V4, DD_PRIMO_V5_V8, DD_SECONDO};

inline constexpr Tracciato tracciato{"dipa_deinta", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipa_deinta

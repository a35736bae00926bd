#pragma once
// slot_eventi_cig: the 2,048-byte record of a payslip's wage-supplement event slots that the
// check of its CIG items examines: pairs of an event number and the value linked to it (five
// slots in three groups, three single pairs), and the pair where the event found for an "ASSCI"
// item is kept. A work record only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::slot_eventi_cig {

// Five slots of the first two groups: their event numbers, then their linked values.
inline constexpr Campo SE_EVENTO_1{"SE_EVENTO_1", 284, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo SE_EVENTO_2{"SE_EVENTO_2", 294, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo SE_VALORE_1{"SE_VALORE_1", 304, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo SE_VALORE_2{"SE_VALORE_2", 314, 2, TipoCampo::Intero, 0, "", 5, 2};
// The "ASSCI" item's pair: the item's code and the event found for it.
inline constexpr Campo SE_CAUSALE_ASSCI{"SE_CAUSALE_ASSCI", 975, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_EVENTO_ASSCI{"SE_EVENTO_ASSCI", 977, 2, TipoCampo::Intero, 0};
// Five slots of the third group: the linked values come first.
inline constexpr Campo SE_VALORE_3{"SE_VALORE_3", 1843, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo SE_EVENTO_3{"SE_EVENTO_3", 1853, 2, TipoCampo::Intero, 0, "", 5, 2};
// Three single pairs.
inline constexpr Campo SE_EVENTO_1898{"SE_EVENTO_1898", 1898, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_VALORE_1900{"SE_VALORE_1900", 1900, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_EVENTO_1902{"SE_EVENTO_1902", 1902, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_VALORE_1904{"SE_VALORE_1904", 1904, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_EVENTO_1906{"SE_EVENTO_1906", 1906, 2, TipoCampo::Intero, 0};
inline constexpr Campo SE_VALORE_1908{"SE_VALORE_1908", 1908, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {SE_EVENTO_1,    SE_EVENTO_2,      SE_VALORE_1,    SE_VALORE_2,
                                  SE_CAUSALE_ASSCI, SE_EVENTO_ASSCI, SE_VALORE_3,   SE_EVENTO_3,
                                  SE_EVENTO_1898, SE_VALORE_1900,   SE_EVENTO_1902, SE_VALORE_1904,
                                  SE_EVENTO_1906, SE_VALORE_1908};

inline constexpr Tracciato tracciato{"slot_eventi_cig", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::slot_eventi_cig

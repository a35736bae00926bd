#pragma once
// varbu: the variation archive in the "HOME" folder ("%s/varbu"). Before a payslip is changed the
// suite keeps here a byte copy of the payslip and of each of its companion records, every copy
// keyed by its own letter and the payslip key: 'B' the payslip, 'C' its pay items, 'D' and 'E'
// the other-data and new-adjustment records, 'R' and 'S' their archives' records, 'F' the
// building-fund record. A 2,048-byte record fills the first half of the slot. Key 0: the letter
// and the payslip key.
// Its empty template lies in "/usr/pag/base/idx", from which the archive is created again.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::varbu {

inline constexpr Campo VB_TIPO{"VB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo VB_ANNO{"VB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo VB_DIPENDENTE{"VB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo VB_MESE{"VB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo VB_GENERE{"VB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo VB_NUMERO{"VB_NUMERO", 8, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {VB_TIPO, VB_ANNO, VB_DIPENDENTE, VB_MESE, VB_GENERE, VB_NUMERO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"varbu", 4096, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::varbu

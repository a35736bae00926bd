#pragma once
// unica: the unified registry of the suite's companies, "<data root>/base/unica", a 2,048-byte
// record keyed by the record kind ('A') and the company code. The company's tax code sits at 3;
// the desk reads the alternative one at 1263 when 1279 holds "X".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unica {

inline constexpr Campo AUTR{"AUTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AUCODNO{"AUCODNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AUCODFI{"AUCODFI", 3, 16, TipoCampo::Testo, 0};
// The tax code a company keeps in place of the one at 3 when its mark at 1279 is 'X'. Both are
// kept out of campi[], so that the empty record keeps their bytes zero.
inline constexpr Campo AUCODFIALT{"AUCODFIALT", 1263, 16, TipoCampo::Testo, 0};
inline constexpr Campo AUFLAGCFALT{"AUFLAGCFALT", 1279, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AUTR, AUCODNO, AUCODFI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"unica", 2048, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::unica

#pragma once
// istat: the yearly revaluation rates of severance pay, "/usr/pag/base/istat": the record kind
// '5' at 0 and the year (2-byte integer) at 1; the year's revaluation rate (per cent) at 4.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::istat {

inline constexpr Campo IS_TIPO{"IS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IS_ANNO{"IS_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IS_ALIQUOTA{"IS_ALIQUOTA", 4, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {IS_TIPO, IS_ANNO, IS_ALIQUOTA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"istat", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::istat

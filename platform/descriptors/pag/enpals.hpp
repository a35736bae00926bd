#pragma once
// enpals: the yearly data of the entertainment workers' contributions, "/usr/pag/base/enpals":
// the record kind 'M' at 0 and the year (2-byte integer) at 1; the daily contribution ceiling at
// 436.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::enpals {

inline constexpr Campo EN_TIPO{"EN_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_ANNO{"EN_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_MASSIMALE_GIORNALIERO{"EN_MASSIMALE_GIORNALIERO", 436, 7,
                                                TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {EN_TIPO, EN_ANNO, EN_MASSIMALE_GIORNALIERO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"enpals", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::enpals

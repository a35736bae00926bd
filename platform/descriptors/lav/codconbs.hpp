#pragma once
// codconbs: the contract codes by bilateral body, "/usr/lav/base/codconbs", records 'A' by the
// first two characters of the contract code and a sequence: the row whose integer at 11 and
// character at 13 match the contract's reference record gives the replacement code at 7.
// Key 0: 'A' and the two characters (five bytes in all), sequence.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codconbs {

inline constexpr Campo CB_TIPO{"CB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CB_CODICE{"CB_CODICE", 1, 2, TipoCampo::Testo, 0};
inline constexpr Campo CB_SEQUENZA{"CB_SEQUENZA", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_SOSTITUTO{"CB_SOSTITUTO", 7, 3, TipoCampo::Testo, 0};
inline constexpr Campo CB_INTERO{"CB_INTERO", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_CARATTERE{"CB_CARATTERE", 13, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CB_TIPO,      CB_CODICE, CB_SEQUENZA,
                                  CB_SOSTITUTO, CB_INTERO, CB_CARATTERE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 5), parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codconbs", 2048, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codconbs

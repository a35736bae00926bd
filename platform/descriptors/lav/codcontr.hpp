#pragma once
// codcontr: the contract codes of the declaration, "/usr/lav/base/codcontr", one record 'A' per
// code: from the month and year at 1505 and 1507 the declaration carries the replacement code at
// 1509 instead of the code.
// Key 0: 'A' and the code (its three characters and a blank).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codcontr {

inline constexpr Campo CC_TIPO{"CC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CC_CODICE{"CC_CODICE", 1, 4, TipoCampo::Testo, 0};
inline constexpr Campo CC_MESE{"CC_MESE", 1505, 2, TipoCampo::Intero, 0};
inline constexpr Campo CC_ANNO{"CC_ANNO", 1507, 2, TipoCampo::Intero, 0};
inline constexpr Campo CC_SOSTITUTO{"CC_SOSTITUTO", 1509, 4, TipoCampo::Testo, 0};
// The UniEmens contract code that the declaration writes for this contract, when set.
inline constexpr Campo CC_CODICE_UNIEMENS{"CC_CODICE_UNIEMENS", 1519, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CC_TIPO, CC_CODICE, CC_MESE, CC_ANNO, CC_SOSTITUTO,
                                  CC_CODICE_UNIEMENS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codcontr", 2048, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codcontr

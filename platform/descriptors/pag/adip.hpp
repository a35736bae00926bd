#pragma once
// adip: the employee's numeric cards acquired from another payroll (kind 'N', the layout of the
// numeric card) and their companions (kind 'D'), 2048-byte records in the company's payroll
// folder "/usr/pag/<company>/adip", keyed as the employee archive: the kind at 1, the employee at
// 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::adip {

inline constexpr Campo AD_TIPO{"AD_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo AD_NUMERO{"AD_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo AD_ANNO{"AD_ANNO", 1821, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {AD_TIPO, AD_NUMERO, AD_ANNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"adip", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::adip

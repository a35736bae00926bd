#pragma once
// tainqcoe: the classification table of the payroll area, "/usr/pag/base/tainqcoe"; key 'A' and
// the classification code. An employee classified through it is paid its amount per month, or
// per hour worked, instead of the ordinary contract items.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tainqcoe {

inline constexpr Campo TQ_TIPO{"TQ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQ_CODICE{"TQ_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TQ_IMPORTO_MENSILE{"TQ_IMPORTO_MENSILE", 83, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TQ_IMPORTO_ORARIO{"TQ_IMPORTO_ORARIO", 90, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_IMPORTO_MENSILE, TQ_IMPORTO_ORARIO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tainqcoe", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tainqcoe

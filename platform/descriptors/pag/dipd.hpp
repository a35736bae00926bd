#pragma once
// dipd: the employees' other data of the year, one 2,048-byte record per employee and year in the
// company's payroll folder "/usr/pag/<company>/dipd", keyed by the year and the employee number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipd {

inline constexpr Campo DPD_ANNO{"DPD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo DPD_NUMERO{"DPD_NUMERO", 2, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {DPD_ANNO, DPD_NUMERO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipd", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipd

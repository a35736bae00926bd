#pragma once
// dipc: the employees' C data, one record per employee and year, in the company's payroll folder
// "/usr/pag/<company>/dipc". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipc {

inline constexpr Campo DC_TIPO{"DC_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_NUMERO{"DC_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_ANNO{"DC_ANNO", 1821, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {DC_TIPO, DC_NUMERO, DC_ANNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipc", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipc

#pragma once
// ipsema: the maritime contribution table of the payroll area, "/usr/pag/base/ipsema": the record
// kind 'A' at 0, the employee's maritime code (2-byte integer, the employee's 563) at 1 and the
// company code (2-byte integer) at 3.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ipsema {

inline constexpr Campo IP_TIPO{"IP_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IP_CODICE{"IP_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_DITTA{"IP_DITTA", 3, 2, TipoCampo::Intero, 0};
// Maritime contribution rate (per cent).
inline constexpr Campo IP_ALIQUOTA{"IP_ALIQUOTA", 225, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {IP_TIPO, IP_CODICE, IP_DITTA, IP_ALIQUOTA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ipsema", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ipsema

#pragma once
// qureconv: the conventional wages of the payroll area, "/usr/pag/base/qureconv": the record kind
// 'A' at 0, the wage's code (2-byte integer, named by the employee master) at 1 and the monthly
// conventional wage.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::qureconv {

inline constexpr Campo QR_TIPO{"QR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo QR_CODICE{"QR_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo QR_RETRIBUZIONE_MENSILE{"QR_RETRIBUZIONE_MENSILE", 45, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {QR_TIPO, QR_CODICE, QR_RETRIBUZIONE_MENSILE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"qureconv", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::qureconv

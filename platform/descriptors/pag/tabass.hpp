#pragma once
// tabass: the insurance and family-allowance table of the payroll area, "/usr/pag/base/tabass":
// the record kind at 0 ('4') and the table code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabass {

inline constexpr Campo TA_TIPO{"TA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_CODICE{"TA_CODICE", 1, 2, TipoCampo::Intero, 0};
// The code the worker record of the month carries.
inline constexpr Campo TA_CODICE_DENUNCIA{"TA_CODICE_DENUNCIA", 1128, 3, TipoCampo::Testo, 0};
inline constexpr Campo TA_1287{"TA_1287", 1287, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TA_TIPO, TA_CODICE, TA_CODICE_DENUNCIA, TA_1287};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabass", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabass

#pragma once
// tabqu: the qualification table of the payroll area, "/usr/pag/base/tabqu": the record kind at
// 0 ('2') and the qualification code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabqu {

inline constexpr Campo TQ_TIPO{"TQ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQ_CODICE{"TQ_CODICE", 1, 2, TipoCampo::Intero, 0};
// "O2" or "I2" for the qualifications whose leave hours follow the contract's daily hours.
inline constexpr Campo TQ_70{"TQ_70", 70, 2, TipoCampo::Testo, 0};
// The worker-type letter of the qualification ("2" an office worker), which the month's master
// data copy into the worker's declaration.
inline constexpr Campo TQ_TIPO_LAVORATORE{"TQ_TIPO_LAVORATORE", 1310, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_70, TQ_TIPO_LAVORATORE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabqu", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabqu

#pragma once
// tabina: the injury table of the payroll area, "/usr/pag/base/tabina": the record kind '1' at 0
// and the table code (2-byte integer) at 1; '1' at 441 lets the injury records of a payslip count
// in the section-142 base.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabina {

inline constexpr Campo TI_TIPO{"TI_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TI_CODICE{"TI_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TI_INFORTUNI{"TI_INFORTUNI", 441, 1, TipoCampo::Testo, 0};

// The pay item of the day of the injury (0 none).
inline constexpr Campo TI_CAUSALE_GIORNO_INFORTUNIO{"TI_CAUSALE_GIORNO_INFORTUNIO", 233, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo campi[] = {TI_CAUSALE_GIORNO_INFORTUNIO,
                                  TI_TIPO, TI_CODICE, TI_INFORTUNI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabina", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// 'S' when the accrual deductions of the additional pays are shown as items of the payslip.
// Outside the field list.
inline constexpr Campo TI_MENSILITA_IN_DETRAZIONE{"TI_MENSILITA_IN_DETRAZIONE", 444, 1,
                                                  TipoCampo::Testo, 0};

}  // namespace kal::pds::tabina

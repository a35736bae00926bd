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

// The injury statements' items the table names (int16 codes, 0 none: the advance INIFIA, its
// relapse IFRCSP, the indemnity ITIFDT, the hours of the day HHLINF, those not worked INFDEH, the
// waiting days CAREIF, then INIFIA and IFRCSP of part-timers), and the divisor of the days of a
// domestic worker's month. Out of the field list, so an empty record keeps its zeros.
inline constexpr Campo TI_CAUSALI_PROSPETTO{"TI_CAUSALI_PROSPETTO", 400, 2, TipoCampo::Intero, 0,
                                            "", 8, 2};
inline constexpr Campo TI_DIVISORE_GIORNI{"TI_DIVISORE_GIORNI", 60, 2, TipoCampo::Intero, 0};

// 'S' when the accrual deductions of the additional pays are shown as items of the payslip.
// Outside the field list.
inline constexpr Campo TI_MENSILITA_IN_DETRAZIONE{"TI_MENSILITA_IN_DETRAZIONE", 444, 1,
                                                  TipoCampo::Testo, 0};

}  // namespace kal::pds::tabina

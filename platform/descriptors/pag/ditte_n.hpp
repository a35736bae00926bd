#pragma once
// ditte_n: the company's note record in the payroll company archive "/usr/pag/base/ditte" (kind
// 'N' and the company code, as the company record): the four lines of 60 characters printed on
// every payslip of the company, before the payslip's own notes. A company without the record has
// no notes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ditte_n {

inline constexpr Campo DTN_TIPO{"DTN_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DTN_DITTA{"DTN_DITTA", 1, 2, TipoCampo::Intero, 0};
// Place chosen here: the company record has no free stretch of 240 bytes, so the lines have a
// companion record of their own, keyed like the company record.
inline constexpr Campo DTN_RIGA_NOTA{"DTN_RIGA_NOTA", 3, 60, TipoCampo::Testo, 0, "", 4, 60};

inline constexpr Campo campi[] = {DTN_TIPO, DTN_DITTA, DTN_RIGA_NOTA};

inline constexpr Tracciato tracciato{"ditte_n", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ditte_n

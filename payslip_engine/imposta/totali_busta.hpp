#pragma once
// The totals of a computed payslip: their rounding to the currency unit (with the context's
// routines), the tax relief item SGRMAR and the suspended withholdings of an employee whose taxes
// are suspended.

#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The SGRMAR relief of an employee whose supplementary master asks for it: 0 when it does not,
// else the answer of the last row setter.
int sbValorizzaCausaleSgrmar(CalcoloBustaContext* ctx);

// The suspended withholdings of an employee whose taxes are suspended: the month's income tax
// into IRPSOS, the regional and municipal surcharge rows into REGSOS and COMSOS.
void sbTotaliCausaliSospese(CalcoloBustaContext* ctx);

// The bases of the payslip cleared before an additional month paid in the month's payslip is
// valued again: TFR base, contribution base and IRPEF base through the calculation log, the other
// bases, the gross total and the month's work amount directly; the log section of the additional
// pays is emptied.
void sbAzzeraImponibiliMensilitaAggiuntive(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The rounding of a collaborator payslip's totals to the payslip's currency, which every step
// that changes the payslip's amounts ends with.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Rounds an amount of a record in place with an option of the payroll services (0 amounts, 1
// contributions, 12 the pay items' contribution bases, 2 3 1 4 the company's net roundings).
void sbArrotondaSub(char* record, int offset, int opzione);
// An amount rounded to the payslip's currency with an option of the payroll services.
core::Dec fnArrotondatoSub(core::Dec importo, int opzione);
// The percentage of an amount (amount x rate / 100), as the payslip's amounts take it.
core::Dec fnPercentualeSub(core::Dec importo, core::Dec aliquota);
void sbArrotondaTotaliBustaSub(CalcoloBustaSubContext* ctx);
// The totals of one record of the payslip's layout (the payslip or its new-adjustment data) and
// the payslip's own totals.
void sbArrotondaRecordBustaSub(CalcoloBustaSubContext* ctx, char* record);

}  // namespace kal::collab

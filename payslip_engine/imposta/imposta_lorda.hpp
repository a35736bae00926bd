#pragma once
// The gross income tax of the payslip (the tax before the deductions) over the income bands of
// the period: the items taxed apart on their own walk of the bands, the exempt share of the
// employee's income-tax incentive, the tax of the earlier payslips of the month taken off.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The tax of an amount over the context's bands, walked from the first (a zero width ends the
// table): each band taxes the part of the amount that falls in it at its rate. Not rounded.
core::Dec fnImpostaScaglioniContesto(const CalcoloBustaContext* ctx, core::Dec imponibile);

// The gross tax of the payslip into payslip field 845, from the IRPEF base 838 and the items of
// tax code '4' (taxed apart after their employee contributions), '8' (their tax added) of the
// valuation. `impostaPrecedenti`: the gross tax of the month's earlier payslips when the caller
// has it (7-byte decimal); null: it is summed here from the payslip archive. The payslip's base
// and the context's working base change together.
void sbCalcolaImpostaLordaBusta(CalcoloBustaContext* ctx, const char* impostaPrecedenti,
                                char* altriDati);

// The exempt share of an amount under the employee's income-tax incentive (supplementary data):
// `quota` gets amount x exempt percentage / 100 when the incentive is active for the payslip's
// month; with `sottrai` 1 the amount is reduced by it. With `log` 1 the step is logged in the
// progressive column of the year-end computation.
void sbQuotaEsenteIncentivo(CalcoloBustaContext* ctx, const char* busta,
                            const char* datiSupplementari, char* importo, char* quota, int sottrai,
                            int log);

}  // namespace kal::payslip

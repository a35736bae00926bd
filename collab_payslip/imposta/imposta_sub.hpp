#pragma once
// The income tax of a collaborator payslip: the fiscal taxable less the contributions withheld,
// the year's bands proportioned to the months the payslip covers, the deductions of the month and
// the tax credit carried.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaImpostaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The carried tax credit set against the net tax. 0.
int sbCompensaCreditoImpostaSub(CalcoloBustaSubContext* ctx);
// The share of a payslip amount (`importo`, a field of `busta`) that is not collaboration income
// proper, at the master's percentage, into `quota`; unless `lascia`, taken off the amount, logged
// with `registra` among the reductions of the taxable. Nothing with no percentage.
void sbQuoteMensiliLogSub(CalcoloBustaSubContext* ctx, char* busta, const char* anagrafica,
                          const pds::Campo& importo, core::Dec& quota, int registra, int lascia);

}  // namespace kal::collab

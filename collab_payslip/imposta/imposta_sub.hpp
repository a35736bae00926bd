#pragma once
// The income tax of a collaborator payslip: the fiscal taxable less the contributions withheld,
// the year's bands proportioned to the months the payslip covers, the deductions of the month and
// the tax credit carried.

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaImpostaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The carried tax credit set against the net tax. 0.
int sbCompensaCreditoImpostaSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The 2011 reduction of the second income-tax advance of the collaborator's tax return (730): the
// November advance, withheld at 99 % of the tax, came down to 82 %, and what the collaborator
// paid beyond that goes back through the advance items "IRPAC2" (his return) and "IRPAC4" (the
// second return of the household).

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// The refund rows at the row counter, on the 2011 base payslip of November, or of December when
// the November base payslip carries no refund ('+') "IRPAC2" or "IRPAC4" item; never for the
// collaboration codes '2', '4' and '7'. -1 when the master does not ask for the reduction, else 0.
int sbRiduzioneSecondoAcconto2011Sub(CalcoloBustaSubContext* ctx, int& riga);

}  // namespace kal::collab

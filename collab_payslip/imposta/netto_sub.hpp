#pragma once
// The net pay of a collaborator payslip: the gross less the withholdings and the tax, the pay
// items that enter it, the company's rounding, the carry of a negative net, and the net in both
// currencies; and the suspended withholdings.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaCausaliRitenuteAddizionaliSub(CalcoloBustaSubContext* ctx, char* altriDati);
// 0, or the pay-item archive's error.
int sbTotaliCausaliSospeseSub(CalcoloBustaSubContext* ctx);
// The net in euro and in lire. 0.
// The pay items' contribution bases (at 1055 and 1062) of a base payslip with a positive gross.
void sbImponibiliCausaliSub(CalcoloBustaSubContext* ctx);
int sbNettoValutaSub(CalcoloBustaSubContext* ctx);
// The company's rounding of the net, modes 1 to 4.
void sbArrotondaNettoSub(CalcoloBustaSubContext* ctx, int modo);

}  // namespace kal::collab

#pragma once
// The driver of a payslip's contributions: the employee's INPS contribution ("Ritenute INPS")
// and the steps of the other parts of the engine run around it in their fixed order, the
// pension, assistance and bilateral funds among them.

#include "payslip_engine/contesto/argomenti_passo.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The driver: the contribution and the steps of the other parts of the engine around it, in
// their fixed order. 0 done, 1 stopped: a step that is not available (its message names it) or a
// step that asked to stop.
int sbCalcolaContributiINPS(CalcoloBustaContext* ctx, char* altriDati);

// The new payslip's step of the contributions, called by name.
int passoCalcolaContributiINPS(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip

#pragma once
// The small readers of the employee's payslips that the year-end adjustment and its neighbours
// hand to the payslip walk, one job each. Each answers as the walk expects: 1 go on, 2 stop.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// The amount of the fringe-benefit recovery item 10525 of a payslip (its unit amount): the last
// payslip of the walk that carries it gives it. `dati`: a 7-byte amount, left as it is by a
// payslip without the item or whose items cannot be read. 1.
int fnVisitaBustaCausale10525(char* busta, void* dati);

// The withholdings of a year's payslips.
struct TotaliRitenuteBuste {
    core::Dec conguaglio;  // the amount of the last payslip that carries the adjustment
    core::Dec trattenute;  // income tax withheld by the other payslips
    int giorni = 0;        // deduction days of every payslip
    core::Dec ulteriore;   // further tax of the other payslips
};
// `dati`: a TotaliRitenuteBuste. A payslip that carries the adjustment gives its balance when that
// is negative, else its adjustment amount to use; any other adds its tax withheld and further
// tax; every payslip adds its days. 1.
int fnVisitaBustaTotaliRitenute(char* busta, void* dati);

// `dati`: an int flag set to 1 by the first payslip met. 2.
int fnVisitaEsisteBusta(char* busta, void* dati);

// `dati`: an int flag set to 1 by a payslip of adjustment kind 5 not yet carried onto the numeric
// sheet (then 2), or already carried (the second form); otherwise 1.
int fnVisitaBustaNonAggiornataTipo5(char* busta, void* dati);
int fnVisitaBustaAggiornataTipo5(char* busta, void* dati);

// `dati`: a 2,048-byte buffer that takes a copy of each payslip that carries the adjustment (the
// last one stays). 1.
int fnVisitaCopiaBustaConguaglio(char* busta, void* dati);

}  // namespace kal::payslip

#pragma once
// The absence rows a sickness statement leaves on a payslip: the days (or hours) of the event in
// the payslip's month for an employee paid a fixed monthly amount (ASMALG, ASMALH), and those of
// an earlier month the event began in (ASMMPG, ASMMPH), with the waiting days told apart.
//
// Routines of eventi/assenze_malattia_mensili that stages below the sickness, injury and leave
// events apply too, so they sit here, in the folder of the rules the stages share, where every
// stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the employee is paid a fixed amount (see fnDipendenteConImportoFisso) by the month: pay
// basis '3' (master 170) with the monthly-integration flag 'S' (master 664).
int fnDipendenteConImportoFissoMese(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The managers' pension fund NEGRI at the start of a calculation: from 2014 its contributions are
// the pension-fund step's, so the host is asked to confirm the manager's fund data.

namespace kal::payslip {

struct CalcoloBustaContext;

// From payslip year 2014, for a manager (pay code beginning 'D') whose rate table (master 559,
// or the payslip's 150 for a payslip read back) lists among its managers' funds one named
// "NEGRI" with a rate, and whose own pension fund (master 1823 and 1825) has its record in
// "/usr/pag/base/fondo": the host is asked (action 30) and, when it confirms, the employee master
// is read again, since the host may have changed the fund data. 1 when the host refused or the
// master cannot be read again (the calculation stops), else 0.
int fnControllaFondoNegri(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

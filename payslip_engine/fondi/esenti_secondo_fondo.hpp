#pragma once
// The exempt pay items of the employee's second supplementary pension fund in a payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// (context, payslip, result, source 1 stored items or 0 current rows): the total into `risultato`
// (7-byte decimal, cleared first). An employee in no supplementary pension fund has no second
// fund's items: 0. For an employee in a fund the total is not worked out yet: the payslip stops
// naming the step, 1.
int fnEsentiSecondoFondo(CalcoloBustaContext* ctx, const char* busta, char* risultato, int fonte);

}  // namespace kal::payslip

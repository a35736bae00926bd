#pragma once
// Whether a building workers' fund table carries contributions.

namespace kal::payslip {

struct CalcoloBustaContext;

// Flag 0: 1 when any of the six rates of table `codice` is set, 0 when all are zero; any other
// flag: 1 when any of its four option values is 1 or more, else 0. A table that cannot be read
// counts as carrying contributions (1).
int fnCassaEdileConContributi(CalcoloBustaContext* ctx, int codice, int flag);

}  // namespace kal::payslip

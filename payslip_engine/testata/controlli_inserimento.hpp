#pragma once
// The checks before a new payslip is created for an employee: whether the employee's situation
// still allows it (in force, a deceased worker's final payslips, a termination adjustment already
// made), the question whether that adjustment is redone, and the payslip's number in the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 the payslip may be inserted (its number is set), 1 refused or failed (the reason has been
// shown). Changes only the current payslip, the context's adjustment mode and request letters and
// the attendance switch; writes no archive.
int fnControlliInserimentoBusta(CalcoloBustaContext* ctx);
// 1 when another payslip of the same kind may be added to the month (the host answered 1, or
// there is no host callback, or the run is the batch mode 3), 0 refused.
int fnConfermaAltraBustaMese(CalcoloBustaContext* ctx, int numeroMassimo, int conteggio);

}  // namespace kal::payslip

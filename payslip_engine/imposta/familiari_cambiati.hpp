#pragma once
// Whether the employee's dependants changed since the previous month, so that the desk can
// suggest working the month's deductions out again.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when, in the context's dependants buffer (read for the adjustment when the payslip carries
// it), a child of the master whose end date is set and who is a dependant in the payslip's month
// has that end date in the month before the payslip's, of the payslip's year; else 0 (also when
// the dependants cannot be read).
int fnFigliCessatiMesePrecedente(CalcoloBustaContext* ctx);

// The check of the main base payslip that does not carry the tax adjustment (any other payslip
// passes): 1 when no child left the dependants last month and the numbers of children and of
// other dependants that the employee's previous base payslip of the year recorded are each none
// or the month's own; otherwise 0, after telling the user (with `avvisa`) that the dependants
// changed and the deductions should be recalculated.
int fnVerificaFamiliariACarico(CalcoloBustaContext* ctx, int avvisa);

}  // namespace kal::payslip

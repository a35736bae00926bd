#pragma once
// The check of the employee's contribution relief before the INPS contribution is computed: a
// relief whose rate comes from the sector table of the qualification cannot be computed when that
// table has no element in force at the payslip's pay date. The employee is told once per
// calculation context.

namespace kal::payslip {

struct CalcoloBustaContext;

// Shows the warning at most once (the context's relief-warning flag) and sets the flag when it
// has shown it. A missing relief, relief record or relief archive is no warning.
void sbVerificaSgravioDipendente(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// At the entry of a new payslip: the employee's deadlines that fall in the payslip's month, and
// for an apprentice whose apprenticeship interval ends within the month the cut of the payslip at
// the expiry date, after asking where a choice is left.

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 go on with the payslip, 1 the user declined to continue (the new payslip is abandoned).
int fnControlliScadenzaApprendistato(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

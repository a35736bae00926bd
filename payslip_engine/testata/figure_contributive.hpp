#pragma once
// The contribution figures a new payslip carries from the period's qualification: the total and
// relief rates that stand in for the contribution step's own, the employee rate of the payslip's
// pay code and the part-time contribution code.

namespace kal::payslip {

struct CalcoloBustaContext;

// Payslip 719 (total rate) and 726 (relief rate) take the period's total and relief rates; 712
// (employee rate) the qualification's employee rate of the pay code ('A' codes have their own
// copy); byte 201 the part-time contribution code: for a part-time payslip (187 'P') '3' for a
// master timetable 'O' and '5' for 'V', otherwise '6' when the payslip carries an additional
// contribution (384).
void sbFigureContributiveBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The two guards of the income-tax steps: whether a payslip has already been carried onto the
// employee's numeric sheet (its derived figures must not reach the progressive figures again, and
// the tax tables are read for it without currency conversion), and the calculation-log column of
// the progressive figures that a termination payslip records its adjustment under.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when either mark of the payslip says it was carried onto the numeric sheet, else 0 (and for
// no payslip).
int fnIsBustaAggiornata(const char* busta);

// Replaces the column character by its termination column when the context's payslip is a
// termination payslip; other characters, and a call with no context, leave it unchanged.
void fnColonnaProgressiviPerCessazione(const CalcoloBustaContext* ctx, char* colonna);

}  // namespace kal::payslip

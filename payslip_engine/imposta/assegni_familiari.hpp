#pragma once
// The family allowance of the payslip: whether the employee is entitled, the monthly and daily
// amounts (those INPS communicated in the employee's data C, or the allowance table by family
// members and family income), the amount worked down to the allowance days and capped against
// what the month's earlier payslips paid, then the employee and family tax deductions.
//
// Routines of assegni/assegni_familiari that apply the rules of the income tax, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The driver. `tipo` 0 full computation, 1 the amount of the month only, 2 the deductions only;
// with `periodiPrecedenti` (kind 0) the allowance of earlier periods and the arrears follow, as
// the steps of their own, and the employee and family deductions last. 0.
int sbCalcolaAssegniNucleoFamiliare(CalcoloBustaContext* ctx, char* altriDati, int tipo,
                                    int periodiPrecedenti);

}  // namespace kal::payslip

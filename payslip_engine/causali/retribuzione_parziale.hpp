#pragma once
// Partial pay: a worker paid only a percentage of the pay (item RETPAR) gets the partial-pay
// items of pay, holidays, monthly pays and severance pay, the MMGINP row worked down to the time
// paid, and the contract's CONMAR item.

namespace kal::payslip {

struct CalcoloBustaContext;

// Runs only on a payslip marked for partial pay (new-adjustment record byte 121 'S'). Method '1'
// takes the percentage of the month's figures, method '2' of the pay bases the context keeps; an
// item that comes out zero or less keeps the row it had. 0 done or nothing to do; otherwise the
// contract table reader's answer when the CONMAR record is missing.
int sbValorizzaCausaliRetribuzioneParziale(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

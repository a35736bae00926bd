#pragma once
// The severance-pay (TFR) base of the fixed part of the pay: the payslip's fixed elements and
// the header pay items subject to TFR, turned into a daily figure by the employee's kind of pay,
// multiplied by the month's accrual quantity, plus the executives' company withholdings that the
// rate table marks as part of the base. Every step that changes the base is logged.

namespace kal::payslip {

struct CalcoloBustaContext;

// Computes the payslip's TFR base of fixed elements and header items (and may clear it together
// with the TFR item amount).
void sbCalcolaPagaGiornalieraTFR(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

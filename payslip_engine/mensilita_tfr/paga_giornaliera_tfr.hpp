#pragma once
// The severance-pay (TFR) base of the fixed part of the pay: the payslip's fixed elements and
// the header pay items subject to TFR, turned into a daily figure by the employee's kind of pay,
// multiplied by the month's accrual quantity, plus the executives' company withholdings that the
// rate table marks as part of the base. Every step that changes the base is logged.

namespace kal::payslip {

struct CalcoloBustaContext;

// The flag a header row is compared on: the TFR subjection code.
inline constexpr int SELETTORE_TFR = 3;

// risultato = the payslip's fixed elements (with `conElementiFissi` 1) plus the first amount of
// every header ('T') row whose flag for the selector compares with `carattere` ('=': equal to
// it). The scan stops at the first free row; a selector other than the TFR one adds no row. 0.
int fnTotaleElementiFissiAssoggettati(CalcoloBustaContext* ctx, int conElementiFissi,
                                      int selettore, char confronto, char carattere,
                                      char* risultato);

// Computes the payslip's TFR base of fixed elements and header items (and may clear it together
// with the TFR item amount).
void sbCalcolaPagaGiornalieraTFR(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

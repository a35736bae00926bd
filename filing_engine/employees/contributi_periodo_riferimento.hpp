#pragma once
// The contributions on leave taken now but accrued in an earlier period, at the contribution rate
// of the period in which the leave was accrued: the rate of the payslip that accrued it, or, when
// that payslip is gone, the rate of the employee's qualification in that period.

namespace kal::filing {

// Puts into `risultato` (7-byte decimal) the contributions on `importo` (7-byte decimal) at the
// rate of the accrual period of slot `slot` (0 to 4) of the leave ledger record `libro` (256
// bytes, as the ledger reader gives it). The rate is taken from the base payslip of the slot
// (year, month and number of the slot, the ledger's employee) in "buste" of the current folder:
// its employer INPS contributions (the wage-cost survey's element 2) net of the solidarity base
// and of the additional NASpI contribution, over its pay without the current-year leave, plus its
// employee rate, and, when the worker's declaration records of that month match the payslip, the
// further rates of the month's worker record. Without the payslip, the qualification's rate of
// the period less its relief. `dipendente` and `rapporto` are the employee master and its
// supplementary data of the current year. Nothing is written when "buste" cannot be opened.
void fnContributiPeriodoRiferimento(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* rapporto, const char* libro,
                                    int slot, const char* importo, char* risultato);

}  // namespace kal::filing

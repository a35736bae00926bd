#pragma once
// The general table's wage-supplement options of the sample installation.

namespace kal::strumenti {

// The record of the wage-supplement options of "/usr/pag/base/tabe" (kind '6', number 1), which
// the payslip reads when it counts the working hours of the month: holidays without work are not
// working hours and the month's hours are not capped at the contract's. 0 done, 1 on failure.
int scriviOpzioniCig2024();

}  // namespace kal::strumenti

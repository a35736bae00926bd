#pragma once
// The November 2023 recalculation of an entertainment worker's contributions of July to October:
// when his INPS rate of November is above the rate an earlier payslip of those months bore, the
// difference on that payslip's base is declared as an item of his supplementary F code, month by
// month.

namespace kal::filing {

// Payslip visitor (`dati` the recalculation's state): an earlier payslip with a lower first rate
// than the November payslip's gives one item (see fnRicalcoloNovembre2023). Always 1 (go on).
int fnVisitaBustaNovembre2023(char* busta, void* dati);

// Walks the employee's base and additional payslips of July to October of the payslip's year and,
// for each whose first rate is below the payslip's, writes for the worker of `teleR` an item of
// his supplementary F code: text "N", the earlier payslip's year and month, base amount = that
// payslip's exemption base, amount = base x the difference of the first rates %, second amount =
// base x the difference of the second rates %, both rounded to the currency, reconciled. Nothing
// without an F code or when the amount is zero. Result: the number of items written.
int fnRicalcoloNovembre2023(const char* parametri, const char* dipendente, const char* busta,
                            const char* teleR);

}  // namespace kal::filing

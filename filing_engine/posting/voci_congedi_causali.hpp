#pragma once
// The leave taken to assist family members (personalisations beginning "CONOR", and "FAHAN1",
// "FAHAN2", "HANDIC"), declared from the payslip's pay items as coded items of the worker with
// the person assisted and the month of the leave.
//
// Records: the run's parameters, the worker master (own tax code at 60), the payslip's
// new-adjustment data (first person assisted at 1720), the payslip (year 1, month 5), its
// pay-item record (codes at 10 + 2r, first amounts at 690 + 7r, amounts at 970 + 7r, dates at
// 1869 + 4r), the worker's mtele record and the payslip's S data (the second to fifth persons
// assisted at 271, 287, 303, 319; may be null).

namespace kal::filing {

// Declares the handled rows whose first amount is not zero: every row with `riga` -1, else only
// row `riga` (0-39). The leave codes S119 and S121-S126 take the month of the row's date and are
// also recorded in the reconciliation. The result of the last posting, 0 when none; a posting
// below 1 ends the routine with it.
int fnVociCongediDaCausali(const char* parametri, const char* dipendente,
                           const char* nuovoConguaglio, const char* busta, const char* causali,
                           const char* mtele, const char* sbuste, int riga);

// What the walk of a worker's payslips of March 2021 carries to fnBustaCONOR.
struct ContestoBustaCONOR {
    const char* parametri;
    const char* dipendente;
    const char* mtele;
};

// Payslip visitor (`dati` is a ContestoBustaCONOR): declares the payslip's "CONOR" leave rows of
// code "S123", when its new-adjustment data, S data and pay items can be read. Always 1.
int fnBustaCONOR(char* busta, void* dati);

}  // namespace kal::filing

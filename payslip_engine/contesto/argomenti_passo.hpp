#pragma once
// What a step of the new payslip is handed besides the calculation context, whichever stage the
// step belongs to.

namespace kal::payslip {

// The payslip's companion records, the caller's work amount and one number whose meaning each
// step states (a mode, a year, a flag).
struct ArgomentiPasso {
    char* altriDati = nullptr;
    char* datiSBuste = nullptr;
    char* datiBusteCE = nullptr;
    char* importoLavoro = nullptr;
    int numero = 0;
};

}  // namespace kal::payslip

#pragma once
// The "L603" contribution item of July and August 2021 and 2022: the public-administration share
// of the contribution rates, computed over the payslips of the preceding period and posted once.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// What the payslip walk of fnPostaL603 carries from one payslip to the next: the employee record,
// the running total and the code and rate of the last base or additional payslip read (a
// severance payslip takes its rate from them).
struct ContestoL603 {
    const char* dipendente = nullptr;
    core::Dec totale;
    char codice[2] = {' ', ' '};
    core::Dec aliquota;
};

// Posts "L603" for the worker of `mtele` (the "DC" declaration record) when the supplementary
// record's kind at 1483 is 5: the total over the employee's payslips of kinds A, B, C, I, L of
// January 2020 to June 2021 (2021 declarations) or January to June 2022 (2022 declarations).
// In August nothing is posted when "L603" was already posted in July of the year. The
// qualification record (`qualifica`, may be null) is the one given or else the employee's in
// "/usr/pag/base/tabqu". 1 when posted, 0 otherwise.
int fnPostaL603(const char* parametri, const char* mtele, const char* dipendente,
                const char* supplementari, const char* qualifica);

// Payslip visitor of fnPostaL603: adds the payslip's share to the total of the context (a
// ContestoL603). Always 1 (the walk goes on).
int fnVisitaBustaL603(char* busta, void* contesto);

}  // namespace kal::filing

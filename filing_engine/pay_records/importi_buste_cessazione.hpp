#pragma once
// The termination payslips of a worker's month (kinds 'C', 'I', 'L'): their items are mapped into
// the declaration, their INPS data posted, and their amounts totalled for the month's pay record:
// the taxable pay of the termination (A1), its second and third parts (A2, A6), the severance
// base of the IVS reduction (A4) and the ELAM amount (A5).

#include "platform/core/decimale.hpp"

namespace kal::filing {

struct ImportiBusteCessazione {
    core::Dec a1, a2, a4, a5, a6;
};

// Walks the payslips of the year, employee and month of `chiave` (a payslip key: year at 1,
// employee at 3, month at 5) from kind 'C' on; each payslip of kind 'C', 'I' or 'L' with an INPS
// position is mapped (mode `modo`), its INPS data are posted for the worker of `mtele` and its
// amounts added to `importi` (A2 only when `conA2`). 0, or 1 when the payslips cannot be read
// (shown).
int fnSommaImportiBusteCessazione(char* parametri, const char* azienda, const char* dipendente,
                                  const char* supplementari, const char* chiave, char* mtele,
                                  ImportiBusteCessazione& importi, bool conA2, int modo);

}  // namespace kal::filing

#pragma once
// The payslip that ends the employee's current employment.

namespace kal::filing {

// Scans the base payslips of the employee (master at `dipendente`) in the current company's
// "buste" from the year before the key record's year (4) up to that year: 1 when one ends the
// current employment, copied (2,048 bytes) into `risultato`; 0 none; -1 when the payslips cannot
// be opened (shown). `azienda` is not read.
int fnCercaBustaLicenziamento(const char* recordChiave, const char* azienda, const char* dipendente,
                              char* risultato);

}  // namespace kal::filing

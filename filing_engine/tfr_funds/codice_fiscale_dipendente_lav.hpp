#pragma once
// The tax code of an employee from the declaration's worker archive of the company.

namespace kal::filing {

// The 16-character tax code (at 60) of the employee's record of kind "A" and year 0 in
// "/usr/lav/<company>/dip", the company at 111 of the options record, into `codiceFiscale`
// (16 characters, not terminated). 0 found; 1 when the record is missing or the archive does not
// open ("Errore <%d> in apertura archivio: %s").
int fnCodiceFiscaleDipendenteLav(const char* opzioni, int lavoratore, char* codiceFiscale);

}  // namespace kal::filing

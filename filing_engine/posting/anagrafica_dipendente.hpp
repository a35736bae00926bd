#pragma once
// The payroll employee master record of a worker valid for a year: among the worker's 'A'
// records of the year in "/usr/pag/<company>/dip", the one whose record date (4-byte day number
// at 56) is the latest up to the end of that year.

namespace kal::filing {

// Clears the date at 56 of `dipendente` (2,048 bytes), then looks up the records of kind 'A',
// year `anno` and tax code `codiceFiscale` (16 characters) and copies the one with the latest
// date within `anno` or earlier (the first of equal dates) into `dipendente`. 1 found, 0 none,
// -1 when the archive cannot be opened ("Errore <%d> in apertura archivio: %s").
int fnLeggiAnagraficaDipendente(int azienda, int anno, const char* codiceFiscale, char* dipendente);

}  // namespace kal::filing

#pragma once
// The sample company of the sample installation: company 0001, a small engineering company in
// Rome with one INPS position, its sender master record, its operating unit, and three clerks
// with their payslips of March 2024 (one full time, one part time, one leaving in the month).

namespace kal::strumenti {

// Writes the sample company's records into the installation made current (settings already
// pointing at it); 0 done, non-zero on failure with a message on the standard error.
int creaAziendaEsempio();

// The same for a generated company 0001 of `lavoratori` clerks, `partTime` of them part-time, in
// place of the sample company.
int creaAziendaGenerata(int lavoratori, int partTime);

}  // namespace kal::strumenti

#pragma once
// The sample company of the sample installation: company 0001, a small engineering company in
// Rome with one INPS position, its sender master record, its operating unit, and three clerks
// with their payslips of March 2024 (one full time, one part time, one leaving in the month).

namespace kal::strumenti {

// Writes the sample company's records into the installation made current (settings already
// pointing at it); 0 done, non-zero on failure with a message on the standard error.
int creaAziendaEsempio();

}  // namespace kal::strumenti

#pragma once
// The sample company of the sample installation: company 0001 "ALFA SRL" with one INPS position,
// the sender master record, and two employees with their payslips of 2024.

namespace kal::strumenti {

// Writes the sample company's records into the installation made current (settings already
// pointing at it); 0 done, non-zero on failure with a message on the standard error.
int creaAziendaEsempio();

}  // namespace kal::strumenti

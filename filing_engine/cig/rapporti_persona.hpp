#pragma once
// The employee records of one person in a company: the records of type 'A' of the company's
// employee master "/usr/pag/%04d/dip" with the same year (1821) and tax code (60) as a given
// employee record, found by the master's person key.

namespace kal::filing {

// Writes into `numeri` (room for `massimo`) the employee numbers (2) of the person's records,
// the given employee's own among them, in key order. The number found (at most `massimo`); 0
// when the master cannot be opened.
int fnRapportiStessaPersona(int azienda, const char* dipendente, int* numeri, int massimo);

}  // namespace kal::filing

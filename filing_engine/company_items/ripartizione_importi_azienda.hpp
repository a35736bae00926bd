#pragma once
// The company-level amounts of the payroll company master (record 'B' of "/usr/pag/base/ditte":
// five entries of INPS registration number, DM10 code, amount, month and year) shared out
// equally over the company's qualifying workers of the position in the declaration of that
// period; the last worker of an entry takes the remainder, so that the shares add up to the
// amount. The workers of each entry are gathered in the work archive "concvtmp" (folder of the
// "HOME" setting).

namespace kal::filing {

// Spreads the entries of the company (code at 1 of `recordAzienda`) whose registration number
// (10 characters) is that of `recordPosizione` (the company-declaration record, position at 6)
// and whose period is the run's. The worker integers of the parameters (109, 11, 13, 15) are set
// for each posting and restored. The result of closing the company archive; the negative open
// result when "/usr/pag/base/ditte" does not open.
int fnRipartisciImportiAziendaLavoratori(char* parametri, const char* recordPosizione,
                                         const char* recordAzienda);

// Makes the work archive empty (the earlier one emptied, or built anew); 0 or more done.
int fnCreaArchivioConcvtmp();

// Adds a worker to entry `voce` (1-5): payroll employee, the master's integers at 233 and 235
// and his INPS position code (1399). 0 added.
int fnScriviConcvtmp(int voce, int dipendente, int intero233, int intero235, int posizione);

// The workers of entry `voce` (slot, employee and position code all set).
int fnContaConcvtmp(int voce);

// Posts `codice` for each worker of entry `voce` under the company-declaration record: `quota`
// (7-byte decimal) each, `resto` for `dipendenteResto`. The parameters' worker integers are
// restored after each posting.
void fnPostaQuoteConcvtmp(int voce, const char* recordPosizione, char* parametri,
                          const char* codice, const char* quota, const char* resto,
                          int dipendenteResto);

}  // namespace kal::filing

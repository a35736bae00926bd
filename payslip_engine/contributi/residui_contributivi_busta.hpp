#pragma once
// The holiday, leave and other-absence residues of a payslip that become subject to social
// security: for each kind the ledger balance's accrual periods, the month from which each residue
// owes contributions, and the part of the residues the leave taken since has used up, written
// into a temporary archive the host reads.

namespace kal::payslip {

// Writes into the archive at `percorso` (the residue records, created by the host) the residues
// of the payslip's employee of company `azienda`. 1 when a record could not be written (told),
// 0 otherwise, also when nothing was written (no company, employee, archive or ledger balance).
int fnScriviResiduiContributiviBusta(const char* percorso, int azienda, const char* busta);

}  // namespace kal::payslip

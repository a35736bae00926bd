#pragma once
// The codes already posted for the payslip being mapped ("uniemedm" in the work folder), by which
// the builders count a worker once per code.

namespace kal::filing {

// Starts the list of the payslip being mapped, empty: the archive of an earlier payslip of the run
// is emptied and kept, otherwise it is built. The result is negative when the list cannot be had.
int fnCreaArchivioCodiciPostati();

// Ends the payslip's list: until the next start every code counts as posted for the first time,
// as when no archive exists. The archive itself stays for the next payslip of the run.
void sbChiudiArchivioCodiciPostati();

// Ends the run's use of the list and deletes the archive.
void sbCancellaArchivioCodiciPostati();

// Adds the 4-character code: 0 when it was added (the first posting of the code since the list
// was started, and also when no list is started or the archive cannot be opened), non-zero when
// it was already there.
int fnRegistraCodicePostato(const char* codice);

}  // namespace kal::filing

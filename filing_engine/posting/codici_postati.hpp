#pragma once
// The codes already posted for the payslip being mapped ("uniemedm" in the work folder), by which
// the builders count a worker once per code.

namespace kal::filing {

// Deletes the archive and builds it empty: the build's result (negative on failure).
int fnCreaArchivioCodiciPostati();

// Adds the 4-character code: 0 when it was added (the first posting of the code since the archive
// was built, and also when the archive cannot be opened), non-zero when it was already there.
int fnRegistraCodicePostato(const char* codice);

}  // namespace kal::filing

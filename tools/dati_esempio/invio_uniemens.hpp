#pragma once
// The UniEmens file of the sample installation: the monthly declaration job's file run (run "T")
// over the declaration archives of one month, unattended, for `make run`.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// Writes the UniEmens file of the sample company for the month, all workers picked, and prints
// the totals report and the line "File UniEmens: <path>" (or "File UniEmens: nessuno"). 0 when a
// file was written.
int scriviFileUniemens(const std::string& radice, int anno, int mese, std::FILE* out);

}  // namespace kal::strumenti

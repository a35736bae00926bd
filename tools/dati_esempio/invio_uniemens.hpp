#pragma once
// The UniEmens file of the sample installation: the monthly declaration job's file run (run "T")
// over the declaration archives of one month, unattended, for `make run`.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// Writes the UniEmens file of the sample company for the month, all workers picked, keeps it as
// percorsoFileUniemens(radice, anno, mese), and prints the totals report and the line
// "File UniEmens: <path>" (or "File UniEmens: nessuno"). 0 when the file was written and kept.
int scriviFileUniemens(const std::string& radice, int anno, int mese, std::FILE* out);

// Where the sample keeps the month's file: "<radice>/home/uniemens_AAAA_MM.xml".
std::string percorsoFileUniemens(const std::string& radice, int anno, int mese);

}  // namespace kal::strumenti

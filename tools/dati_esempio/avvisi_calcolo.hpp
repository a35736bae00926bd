#pragma once
// The warnings of the last monthly computation run on an installation: the numbered warnings that
// the job writes into its report "cReport.log" in the work folder.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// Prints "Avvisi del calcolo mensile: nessuno" or the number of warnings and the report's path
// (the job itself prints the warnings when it shows its report). 0 done, 1 when the report is
// missing (no computation ran).
int stampaAvvisiCalcolo(const std::string& radice, std::FILE* out);

}  // namespace kal::strumenti

#pragma once
// The UniEmens file of the sample installation: the monthly declaration job's file run (run "T")
// over the declaration archives of one month, unattended, for `make run`.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// Writes the UniEmens file of the sample company for the month, all workers picked, keeps it as
// percorsoFileUniemens(radice, anno, mese), and prints the totals report and the line
// "File UniEmens: <path>" (or "File UniEmens: nessuno"). `esclusi` lists the tax codes of the
// workers the user leaves out (the run's option TMPCFESCL). 0 when the file was written, passed
// INPS's schema, declares every worker and was kept; a file that failed the schema is printed as
// "File UniEmens non valido: <path>", one that leaves workers out as
// "File UniEmens incompleto: <path>", and both give 1.
int scriviFileUniemens(const std::string& radice, int anno, int mese, std::FILE* out,
                       const std::string& esclusi = {});

// Where the sample keeps the month's file: "<radice>/home/uniemens_AAAA_MM.xml".
std::string percorsoFileUniemens(const std::string& radice, int anno, int mese);

}  // namespace kal::strumenti

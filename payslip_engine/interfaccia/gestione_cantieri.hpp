#pragma once
// The building-site management of the payroll services, as the payslip sees it: whether the
// management is active for a year, and the building-site records of a payslip in the company's
// archive and in its TEMP copy. The site management is not part of this back office yet: no year
// has it active, so no payslip reaches the record operations; each of them refuses by its name
// (the engine's "not available" message) and answers a failure.

namespace kal::payslip {

// 1 when the site management is active for the year; 0 for every year.
int GestioneCantieri_fnIsGestioneAttivataW32(int anno);

// The path of the company's site archive (company, or 0 for TEMP; path out): its length, -1
// refused.
int GestioneCantieri_fnSetPathArcW32(int ditta, char* percorso);
// The TEMP site archive created (path): 0 done, -1 refused.
int GestioneCantieri_fnCreaFileTempW32(const char* percorso);
// The payslip's site records copied from the company's archive into the TEMP copy (company
// path, temporary path, payslip, kind, two flags, 0): 0 done, -1 refused.
int GestioneCantieri_fnCopiaRecordDaBustaW32(const char* percorsoDitta, const char* percorsoTemp,
                                             const char* busta, char tipo, int primo, int secondo,
                                             int terzo);
// Every site record of the payslip deleted (path, payslip, kind, two flags): 0 done, -1 refused.
int GestioneCantieri_fnCancellaTuttiExW32(const char* percorso, const char* busta, int tipo,
                                          int primo, int secondo);
// The payslip's site records copied from one archive to another (source path, target path,
// year, month, employee, payslip kind, payslip number): 0 done, -1 refused.
int GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(const char* sorgente,
                                                                 const char* destinazione, int anno,
                                                                 int mese, int dipendente,
                                                                 char genere, int numero);

}  // namespace kal::payslip

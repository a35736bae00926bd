#pragma once
// The building-site management of the payroll services: the hours, days and amount of a payslip
// on each building site of the company, kept by payslip in the site archive "buscant" (descriptor
// buscant). The payslip engine keeps a TEMP copy of the payslip's site records while the payslip
// is open, and carries it back into the company's archive when the payslip is registered.
//
// The management is active from the year that the setting "GestioneCantieri" names (a year of
// four digits; unset, 0 or not a year: never). A site is a cost centre of the company
// ("/usr/pag/base/costo") marked 'S' at CO_GESTIONE_CANTIERE.
//
// Paths are the logical paths of the record manager, at most `LUNGHEZZA_PERCORSO_CANTIERI`
// characters with the terminator. A payslip is its 2,048-byte record: its key (year, employee,
// month, kind, number) selects the site records.

namespace kal::labor::svc5 {

inline constexpr int LUNGHEZZA_PERCORSO_CANTIERI = 256;

// 1 when the site management is active for the year, 0 otherwise.
int GestioneCantieri_fnIsGestioneAttivataW32(int anno);

// The path of the site archive of the company's payroll folder ("/usr/pag/<company>/buscant"), or
// of the TEMP folder for company 0, into `percorso`: its length; -1 for a company outside 0-9999
// or a TEMP folder that cannot be named.
int GestioneCantieri_fnSetPathArcW32(int ditta, char* percorso);

// Creates the site archive at the path, empty (an existing archive is replaced): 0 done, -1 not
// created (reported).
int GestioneCantieri_fnCreaFileTempW32(const char* percorso);

// The payslip's site records of kind `tipo` copied from the archive `sorgente` into
// `destinazione`. With `sostituisci` the destination's records of that kind of the payslip go
// first, so the destination holds exactly the source's; without it a record already there is
// rewritten. `messaggi`: failures are reported. The last argument is reserved (0). 0 done (also
// when the source has no records of the payslip), -1 an archive cannot be opened or written.
int GestioneCantieri_fnCopiaRecordDaBustaW32(const char* sorgente, const char* destinazione,
                                             const char* busta, char tipo, int sostituisci,
                                             int messaggi, int riservato);

// Every site record of kind `tipo` of the payslip deleted from the archive. `messaggi`: failures
// are reported; `facoltativo`: a missing archive is nothing to delete. 0 done, -1 failure.
int GestioneCantieri_fnCancellaTuttiExW32(const char* percorso, const char* busta, int tipo,
                                          int messaggi, int facoltativo);

// Every site record of the payslip, of any kind, deleted from the archive (a missing archive is
// nothing to delete); `messaggi`: failures are reported. 0 done, -1 failure.
int GestioneCantieri_fnCancellaTuttiW32(const char* percorso, const char* busta, int messaggi);

// Every site record of the payslip (year, month, employee, payslip kind and number), of any
// kind, copied from `sorgente` into `destinazione`, a record already there rewritten; failures
// are reported. 0 done (also when the source has none or does not exist), -1 failure.
int GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(const char* sorgente,
                                                                 const char* destinazione, int anno,
                                                                 int mese, int dipendente,
                                                                 char genere, int numero);

// 1 when the site management is active for the year and the company has a cost centre marked as
// a building site, 0 otherwise.
int CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(int ditta, int anno);

}  // namespace kal::labor::svc5

#pragma once
// The payslip's work archives of the payroll area: the pay-item rows (buscausa), the CIG events
// of the pay items (evcigbs), the rows of the section-30 results (busres30), the confirmed data
// (busconfs), the monthly position data (busdimd) and the calculation log of a year (bustelog).
//
// Each archive lies in the company's payroll folder ("/usr/pag/%04d/<name>"), or, for a company
// of 0 or less, in the system's temporary folder; the log is "/usr/pag/%04d/bustelog<year>" or
// "bustelog<year>" in the current folder. Their records begin with 'A' (busconfs: a letter of the
// caller's, bustelog: the payslip's own first letter) and bytes 1 to 9 of the payslip key.

#include <string>

namespace kal::filing {

// The path builders write the path into `percorso` (`dimensione` bytes, the path cut to fit)
// and return its length; 0 when the temporary folder cannot be had.
int fnPathArchivioBusCausa(int azienda, char* percorso, int dimensione);
int fnPathArchivioBusRes30(int azienda, char* percorso, int dimensione);
int fnPathArchivioBusDimd(int azienda, char* percorso, int dimensione);
int fnPathArchivioBusConfs(int azienda, char* percorso, int dimensione);
int fnPathArchivioEvCigBs(int azienda, char* percorso, int dimensione);
int fnPathArchivioBusteLog(int azienda, int anno, char* percorso, int dimensione);

// Opens the archive with the access letter ('r' or 'u'); on failure shows "Errore <%d> in
// apertura [%c] archivio: %s" and gives -1. The caller closes the handle.
int fnApriArchivioModo(const char* percorso, int accesso);

// The payslip's buscausa record of row `riga` (the integer at 10). 1, 0, -1.
int fnLeggiBusCausa(const char* percorso, const char* busta, int riga, char* record);
// The same from `percorso` when given, else from the company's buscausa; `codice` receives the
// record's 16 characters at 12 (blanks when not found). The read's result.
int fnLeggiPrimoBusCausa(int azienda, const char* percorso, int riga, const char* busta,
                         char* codice);

// The payslip's evcigbs record whose pay-item code (integer at 16) is `valore`; with an event,
// the one whose event number (14) is also `evento`. 1, 0, -1.
int fnLeggiEvCigBs(const char* percorso, const char* busta, int valore, char* record);
int fnCercaEvCigBs(const char* percorso, const char* busta, int valore, int evento, char* record);

// Iterators: `fd` is the caller's handle (negative until the first call opens the archive; the
// caller closes it). 1 with the next record of the payslip, 0 at the end, -1 when the archive
// or the key cannot be had. Records of other payslips are passed over.
int fnLeggiSuccessivoEvCigBs(const char* percorso, const char* busta, int* fd, char* record);
// busres30 through its primary key (`chiave` 0) or a further key of the archive.
int fnLeggiSuccessivoBusRes30(const char* percorso, const char* busta, int* fd, char* record,
                              int chiave);
// The 16-character code that the payslip's parental-leave restitution rows (busres30 of
// `percorso` when given, else of company `azienda`) carry for pay item `voce`, into `codice`
// (blank when none): 1 when a row of the payslip holds one, else 0. The rows carry no pay-item
// code of their own, so the first row of the payslip with a code gives it.
int fnCodiceFiscaleVoceBusres30(int azienda, const char* percorso, int voce, const char* busta,
                                char* codice);

// busconfs (1,024-byte records) of the first letter `lettera`, through its primary key or a
// further key.
int fnLeggiSuccessivoBusConfs(const char* percorso, char lettera, const char* busta, int* fd,
                              char* record, int chiave);
// The first busconfs record of the letter through the primary key: on a handle the caller has
// open from a walk of another letter the walk starts again there, so that one open serves the
// letters of the payslip; a negative `fd` opens the archive as fnLeggiSuccessivoBusConfs does.
int fnLeggiPrimoBusConfs(const char* percorso, char lettera, const char* busta, int* fd,
                         char* record);

// Visitor of the walks: answers 2 stop, 3 skip the record (not counted), anything else count it.
using VisitatoreRecordBusta = int (*)(const char* record, void* dati);

// Counts the payslip's evcigbs records (asking the visitor when both it and `dati` are given);
// -1 when the archive cannot be opened.
int fnScorriEvCigBs(const char* percorso, const char* busta, VisitatoreRecordBusta visitatore,
                    void* dati);
// Calls the visitor for each log record of the payslip (of line `riga` when it is not -1) until
// it answers 2. Always 0.
int fnScorriLogBusta(int azienda, const char* busta, int riga, VisitatoreRecordBusta visitatore,
                     void* dati);

}  // namespace kal::filing

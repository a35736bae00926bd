#pragma once
// Payroll archive services used by the declaration engine: the company panel's calculation dates,
// the payslip companion records, the pay-item record, the employee records and the walk over an
// employee's payslips.
//
// The company panel shows, per company, when the monthly declaration of each month was last
// computed (or its months reset). The dates live in the company's archive "pannello" of the
// labour area ("/usr/lav/<company>/pannello", 64-byte records, created on first use): section
// letter at 0 ('A' employees, 'B' collaborators), year (2-byte integer) at 1, month (2-byte
// integer) at 3, date of the calculation (4-byte day number) at 5; key: letter, year, month.
//
// Where the payroll records live. Every record below is kept in an archive of the company's
// payroll folder; the plain forms open it by its bare name in the current company folder, the
// "WithPathName" and "Ex" forms name the company or the archive path:
//
//   record                  archive   record letter   length   key
//   payslip                 buste     'B' at 0        2,048    letter, year 1, employee 3,
//                                                              month 5, kind 7, number 8
//   pay items               cbuste    'C' at 0        2,048    as the payslip
//   other data              abuste    'D' at 0        2,048    as the payslip
//   new-adjustment data     abuste    'E' at 0        2,048    as the payslip
//   R data                  rbuste    'R' at 0        2,048    as the payslip
//   S data                  sbuste    'S' at 0        4,096    as the payslip
//   F data (building fund)  bustece   'F' at 0        4,096    as the payslip
//   employee master         dip       'A' at 1        2,048    letter 1, employee 2, year 1821
//   numeric card            dip       'N' at 1        2,048    as the master
//   supplementary data      dipa      'A' at 1        2,048    as the master
//   C data                  dipc      'A' at 1        4,096    as the master
//   F data of the employee  dipf      'A' at 1        2,048    as the master
//   other data of the year  dipd      none            2,048    year 0, employee 2
//
// A companion record carries the payslip's key with its own first letter: the reader takes the
// payslip record, puts the letter in front of bytes 1 to 9 of its key and reads or writes by that
// key. The employee records take the year and the employee number and build their key the same way.
//
// Results: 0 done; otherwise the record manager's error number (2 archive missing, 130 no such
// record, 141 record locked by another user, ...) or -1 for a refused mode or argument. None of
// these readers shows a message: the callers report what a failure means to them. The trailing
// flag of the suite's signatures (a lock request) has no effect: the record manager's own record
// locks apply to every read and write.

namespace kal::labor::files {

// Records today's date as the calculation date of the months `daMese` to `aMese` of `anno` for
// the section `lettera` ("A" or "B") of the company. 0 done; 1 when the arguments are not valid
// (letter other than A or B, company not from 1 to 9999, months not 1 to 12 in order) or the
// archive cannot be created, opened or written.
int fnPannelloAzienda_ScriviDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                           int aMese);
// Takes the calculation date of the months `daMese` to `aMese` of `anno` off the section `lettera`
// of the company's panel: the panel then shows those months as never computed. 0 done (months
// without a date included, and a company without a panel); 1 on the arguments refused as above or
// an archive that cannot be opened or written.
int fnPannelloAzienda_CancellaDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                             int aMese);

// Record lengths of the payslip companions.
constexpr int LUNGHEZZA_RECORD_BUSTA = 2048;
constexpr int LUNGHEZZA_RECORD_SBUSTE = 4096;
constexpr int LUNGHEZZA_RECORD_BUSTECE = 4096;
constexpr int LUNGHEZZA_RECORD_DIPENDENTE = 2048;
constexpr int LUNGHEZZA_RECORD_DIPC = 4096;

// Access modes of the companions and of the employee records.
constexpr int MODO_LEGGI = 1;
constexpr int MODO_SCRIVI = 3;  // add, or rewrite when present
constexpr int MODO_CANCELLA = 4;
constexpr int MODO_LEGGI_ESTESO = 5;  // read of the 4,096-byte companions
constexpr int MODO_SCRIVI_ESTESO = 7;

// The payroll whose company folder the "WithPathName" forms read: the employees' payroll
// ("/usr/pag/<company>") or the collaborators' payroll ("/usr/sub/<company>"), whose payslips
// carry the same key and the same companions (abuste 'D', cbuste 'C', rbuste 'R'). The
// collaborators' folder is always named by its company: a company of 0 finds no archive there.
enum class AreaPaghe { Dipendenti, Collaboratori };

// Other data 'D' and new-adjustment data 'E' (abuste), R data (rbuste): modes 1, 3, 4.
int fnLAVAccessoAltriDatiBustaW32(const char* busta, char* dati, int modo, int flag);
int fnLAVAccessoAltriDatiBustaWithPathNameW32(const char* busta, char* dati, int modo, int ditta,
                                              int flag, AreaPaghe area = AreaPaghe::Dipendenti);
int fnLAVAccessoDatiNuovoConguaglioW32(const char* busta, char* dati, int modo, int flag);
int fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(const char* busta, char* dati, int modo,
                                                   int ditta, int flag,
                                                   AreaPaghe area = AreaPaghe::Dipendenti);
int fnLAVAccessoDatiArchivioRBusteW32(const char* busta, char* dati, int modo, int flag);
int fnLAVAccessoDatiArchivioRBusteWithPathNameW32(const char* busta, char* dati, int modo,
                                                  int ditta, int flag,
                                                  AreaPaghe area = AreaPaghe::Dipendenti);
// S data (sbuste) and F data (bustece), 4,096 bytes: read with mode 5 (or 1), write with mode 7
// (or 3), delete with mode 4.
int fnLAVAccessoDatiArchivioSBusteW32(const char* busta, char* dati, int modo, int flag);
int fnLAVAccessoDatiArchivioBusteCE_W32(const char* busta, char* dati, int modo, int flag);

// The payslip's pay-item record (cbuste): 40 items, code at 10 + 2i (0 ends the list), quantity
// at 130 + 7i, rate at 690 + 7i, amount at 970 + 7i. Mode 1 only.
int fnLAVLeggiRecordCausaleW32(const char* busta, char* causali, int modo, int flag);
int fnLAVLeggiRecordCausaleWithPathNameW32(const char* busta, char* causali, int modo, int ditta,
                                           int flag, AreaPaghe area = AreaPaghe::Dipendenti);

// The total (7-byte decimal into `importo`) of the amounts of the items of a pay-item record
// whose class (the 6 characters at 133 of the item's definition in "/usr/pag/base/causa") is
// `classe`. Items whose definition is missing add nothing. 0 done (the total may be 0), -1 when
// an argument is missing or the item table cannot be opened (the total is then 0).
int fnLAVLeggiImportoCausaleW32(const char* causali, char* importo, const char* classe, int flag);
// The signed total (7-byte decimal into `importo`) of the amounts of the items of a pay-item
// record whose class is `classe` and whose definition carries the sign `segno` (the character
// '+', 43, for items paid; '-', 45, for items withheld). The amounts are taken as the record
// stores them, withholdings negative, so that with '-' a withheld item gives a negative total.
// Items whose definition is missing add nothing. 0 done (the total may be 0), -1 when an
// argument is missing, the sign is neither '+' nor '-' or the item table cannot be opened (the
// total is then 0).
int fnLAVLeggiImpCausaleSegnoW32(const char* causali, char* importo, const char* classe, int segno,
                                 int flag);
// The same total of the items' quantities (hours or days, as each item is exposed) into `ore`.
int fnLAVLeggiOreCausaleW32(const char* causali, char* ore, const char* classe, int flag);
// The exposure of the first item of the pay-item record whose class is `classe`: the unit letter
// of its definition ('H' hours, 'G' days, 'M' month, ...); 0 when the record has no such item,
// an argument is missing or the item table cannot be opened.
int fnLAVTrovaEsposizioneCausaleW32(const char* causali, const char* classe, int flag);

// Employee records: modes 1 read and 3 write; the "Ex" forms take the archive's path first.
int fnLAVAccessoAnagraficaDipendentiW32(char* dipendente, int anno, int numero, int modo, int flag);
int fnLAVAccessoAnagraficaDipendentiExW32(const char* percorso, char* dipendente, int anno,
                                          int numero, int modo, int flag);
int fnLAVAccessoNumericaDipendentiW32(char* scheda, int anno, int numero, int modo, int flag);
int fnLAVAccessoAnagraficaSupplementareDipendentiW32(char* dati, int anno, int numero, int modo,
                                                     int flag);
int fnLAVAccessoAnagraficaSupplementareDipendentiExW32(const char* percorso, char* dati, int anno,
                                                       int numero, int modo, int flag);
// The employee's supplementary data of the year share the record of the supplementary master
// (dipa).
int fnLAVAccessoDatiSupplementariDipendentiW32(char* dati, int anno, int numero, int modo,
                                               int flag);
// The employee's C data (dipc, 4,096 bytes): modes 1 read and 3 write work on its first 2,048
// bytes (a write keeps the stored bytes beyond them), modes 5 and 7 on the whole record.
int fnLAVAccessoDatiSupplementariDipcDipendentiW32(char* dati, int anno, int numero, int modo,
                                                   int flag);
int fnLAVAccessoDatiSupplementariDipcDipendentiExW32(const char* percorso, char* dati, int anno,
                                                     int numero, int modo, int flag);
// The employee's F data (dipf): modes as for the C data (5 and 7 the whole 4,096-byte record).
int fnLAVAccessoDatiSupplementariDipFDipendentiW32(char* dati, int anno, int numero, int modo,
                                                   int flag);
// The employee's other data of the year (archive dipd, 2,048 bytes), keyed by the year at 0 and
// the employee number at 2 (2-byte integers): modes 1 read and 3 write; the Ex form takes the
// archive's path first.
int fnLAVAccessoAltriDatiDipendentiW32(char* dati, int anno, int numero, int modo, int flag);
int fnLAVAccessoAltriDatiDipendentiExW32(const char* percorso, char* dati, int anno, int numero,
                                         int modo, int flag);

// Visitor of the payslip walk: called with each payslip record (2,048 bytes) and the caller's
// data; answers 1 go on, 2 stop the walk, 3 pass over the payslip (it is not counted).
using VisitatoreBusta = int (*)(char* busta, void* dati);

// Walks the employee's payslips of `anno` from month `daMese` to month `aMese`, in key order,
// whose kind is one of the letters of `generi` ("A", "B", "AB", "ABCIL"; null or empty: every
// kind). With `limite` -1 the walk stops before the payslip of month `aMese`, kind `genere` and
// number `numero` (the payslip in work), so that only the earlier ones are seen; with 0 whole
// months are walked (`genere` and `numero` are then not read; 32, a blank, is the usual value);
// with 1 the payslips of month `aMese` up to and including that payslip are passed over.
// The visitor is called for each payslip; without one the payslips are only counted. Result: the
// number of payslips counted (visited and not passed over); -1 when the payslip archive cannot
// be opened. The Ex form reads the archive `percorso` instead of "buste" in the current folder.
int fnLAVFunzioneStandardLetturaBusteW32(int anno, int daMese, int dipendente, const char* generi,
                                         int limite, int aMese, int genere, int numero, int flag,
                                         VisitatoreBusta visitatore, void* dati);
int fnLAVFunzioneStandardLetturaBusteExW32(const char* percorso, int anno, int daMese,
                                           int dipendente, const char* generi, int limite,
                                           int aMese, int genere, int numero, int flag,
                                           VisitatoreBusta visitatore, void* dati);

// The numeric sheet of an employee from the employee archive `percorso` (a company's "dip"):
// modes 1 read and 3 write, as fnLAVAccessoNumericaDipendentiW32.
int fnLAVAccessoNumericaDipendentiExW32(const char* percorso, char* scheda, int anno, int numero,
                                        int modo, int flag);

}  // namespace kal::labor::files

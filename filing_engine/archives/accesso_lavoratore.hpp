#pragma once
// The worker's declaration records of the month as the builders read and write them: the tele_p,
// tele_r and tele_r2 records by access mode, the existence tests of the mtele "DC", tele_r and
// tele_p records, the test whether a company already has an EMens declaration of a month, the
// preparation of a new mtele "DC" record and a test on the payroll employee record.
//
// Every accessor opens its archive, works on one record and closes the archive again. The worker
// key of tele_p, tele_r and tele_r2 is built in the caller's record from a source record that
// already holds the worker's key (as a rule the mtele "DC" record): record type letter at 0 ('P'
// or 'R'), kind letter at 1, month 2, year 4, INPS position 6 (10), worker code 16 (16), the
// mtele progressive at 32, the record's own progressive at 34 and, for tele_r and tele_r2, 0 at 36.

namespace kal::filing {

// Access modes.
constexpr int ACCESSO_LEGGI = 1;
constexpr int ACCESSO_SCRIVI = 3;
constexpr int ACCESSO_CANCELLA = 4;
constexpr int ACCESSO_SOLO_CHIAVE = 99;

// Results of the accessors by mode: read 0 found, else the record manager's read result (130 no
// such record); write 0 done, 1 failed (shown by the write); delete 0 done, else the delete
// result; 1 when the archive cannot be opened (shown); mode 99 builds the key only and gives 0.
// A mode the accessor does not define is refused with -1 before any archive is opened.

// tele_p of the company ("/usr/lav/%04d/tele_p"): modes 1, 3, 4, 99; progressive 1 at 34.
int fnAccessoRecordTeleP(int azienda, const char* chiaveOrigine, char* record, char lettera,
                         int modo);
// tele_r ("/usr/lav/%04d/tele_r"): modes 1, 3, 99; progressive 1, resp. `progressivo`, at 34.
int fnAccessoRecordTeleR(int azienda, const char* chiaveOrigine, char* record, char lettera,
                         int modo);
int fnAccessoRecordTeleRAnno(int azienda, const char* chiaveOrigine, char* record, char lettera,
                             int progressivo, int modo);
// tele_r2 (4,096-byte records): "/usr/lav/%04d/tele_r2" for a company of 1 or more, else
// `percorso` when given, else "tele_r2" in the current folder. Modes 1, 3, 99. A read that finds
// nothing fills the body (4,058 bytes from 38) with blank layout 34 of "lavmente" and gives 0
// (-1 when the blank layout cannot be built).
int fnAccessoRecordTeleR2Path(int azienda, const char* percorso, const char* chiaveOrigine,
                              char* record, char lettera, int modo);
int fnAccessoRecordTeleR2(int azienda, const char* chiaveOrigine, char* record, char lettera,
                          int modo);

// The worker's mtele "DC" record of the year and month (position null or blank: any position).
// 1 found (left in `record`), 0 not, -1 when mtele cannot be opened.
int fnCercaRecordMteleDC(int azienda, int anno, int mese, const char* posizione,
                         const char* lavoratore, int progressivo, char* record);
// tele_r record 'R' + the source key's second character, progressive 1. 1, 0, -1.
int fnEsisteRecordTeleR_R(int azienda, const char* chiaveOrigine, char* record);
// tele_p record 'P' + the source key's second character, progressive 1. 1, 0, -1 (shown).
int fnEsisteRecordTeleP(int azienda, const char* chiaveOrigine, char* record);

// 1 when "/usr/lav/base/atele" holds, for the year, month and company, a record with 'N' at 171;
// 0 when none; -1 when atele cannot be opened (shown).
int fnEsisteEmens(int anno, int mese, int azienda);

// Prepares a new mtele "DC" worker record in the 2,048-byte `record` from the run parameters,
// the payroll employee record and, when given, the payslip. 0 ready; 1 when the blank layout
// cannot be built; -1 when no INPS position is found.
int fnPreparaRecordMteleDC(const char* parametri, char* record, const char* dipendente,
                           const char* busta);

// The week-data key of a worker record: its month, year, position, worker and progressive, with
// the kind given, 1 as second and 0 as third progressive.
void sbChiaveTeleRDaMtele(const char* recordLavoratore, char* recordTeleR, const char* tipo);

// 1 when the four characters at 1550 of the payroll employee record are filled, else 0.
int fnIsCodiceDip1550Valorizzato(const char* dipendente);

}  // namespace kal::filing

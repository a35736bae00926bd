#pragma once
// Small readers of shared tables that many computations use: the company record of the base
// archive, the calendar code of an employee for a month and a counter of the month's calendar.

namespace kal::payslip {

// Reads the company record "A" + company of "/usr/<area>/base/<tabella>" into `record` (2,048
// bytes): 0 read, 1 not (with `messaggi` the failure is shown).
// A record of a shared payroll table through the base reader (its answer); a table that cannot
// be read is told (" Errore n in lettura archivio : <path>"), which the reader does not do.
int fnLeggiTabellaBusta(int chiave, int chiave2, int codice, const char* percorso, char* record,
                        int conversione);

// The contract record (kind '1') of the payslip's contract and level, read from the contract table
// into `record` (DIMENSIONE_RECORD bytes, cleared first): the reader's answer, 1 when read.
int leggiContrattoLivelloBusta(const char* busta, char* record);

int fnLeggiArchivioBaseAzienda(int azienda, char* record, const char* area, const char* tabella,
                               int messaggi);
// The calendar code of the payslip's employee in a month: the master's code, or, unless the
// company works without timetables (company byte 424 'N'), the calendar of the employee's
// timetable of that month. 0 when the master cannot be read.
int fnCodiceCalendarioDipendentePeriodo(const char* busta, const char* ditta, int anno, int mese);
// The conventional day count of the month in the employee's calendar into `valore`: 0 done (0
// when the calendar has no record), 1 the calendar archive cannot be opened.
int fnLeggiValoreMeseCalendario(const char* ditta, const char* riservato, const char* busta,
                                int anno, int mese, int* valore);
// Writes into the worker's declaration key `chiave` (offset 6, ten characters) the INPS
// registration number of the company's main position, or else of the position `numero`; a key
// whose positions cannot be read is left as given. 1 when the main position was found, else the
// answer of the position read.
struct CalcoloBustaContext;
int fnImpostaMatricolaInps(const char* ditta, int numero, char* chiave);
// The worker's monthly declaration record ("DC") of the company's "mtele" for (anno, mese), of the
// position `posizione` (ten characters; any position when null) and the worker code, into
// `record` (2,048 bytes): 1 found, 0 not, -1 the archive cannot be opened (told).
int fnCercaRecordMteleDipendente(int azienda, int anno, int mese, const char* posizione,
                                 const char* lavoratore, int progressivo, char* record);
// 1 when the worker's declaration of the month (position and worker code from the declaration
// key) exists and counts the month as a vertical or mixed part-time month ('V' or 'M').
int fnIsMeseDenunciaUtile(int anno, int mese, const char* chiave, const CalcoloBustaContext* ctx);
// 1 when the grid of month `mese` of the calendar (code, year), with the company's patron-saint
// holiday, holds a Saturday off ('S'); 0 otherwise or when the calendar cannot be read.
int fnCalendarioHaGiorniSPeriodo(const char* periodo, int codice, int anno, int mese,
                                 const char* dipendente);

}  // namespace kal::payslip

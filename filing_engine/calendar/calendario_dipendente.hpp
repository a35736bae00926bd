#pragma once
// The worker's calendar and timetable as every day-based step of the declaration sees them: which
// calendar applies to him in a month, the class of each day of the history window (working day,
// Saturday off, Sunday, holiday ... and the classes his rotating timetable gives), the hours of a
// day and of his timetable, the working days of a period and his daily pay. Nothing here writes an
// archive: each routine opens what it reads and closes it again.
//
// Records are the callers' buffers: the company record of the payroll ("ditte"), the employee
// master (2,048 bytes), the payslip (2,048 bytes), the declaration parameters. Dates are 4-byte
// stored day numbers; hours and amounts are 7-byte decimals.

#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/ripresa_orario.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// The day-class string: byte 0 unused, byte k (1 to GIORNI_FINESTRA_CLASSI) the class of day k
// of the history window.
constexpr int GIORNI_FINESTRA_CLASSI = 2232;
constexpr int LUNGHEZZA_CLASSI_GIORNO = GIORNI_FINESTRA_CLASSI + 1;

// Day classes of the calendar and of the rotation.
constexpr char GIORNO_LAVORATIVO = 'L';
constexpr char GIORNO_SABATO_LIBERO = 'S';
constexpr char GIORNO_DOMENICA = 'D';
constexpr char GIORNO_FESTIVO = 'F';
constexpr char GIORNO_FESTIVO_DOMENICA = 'E';
constexpr char GIORNO_4_NOVEMBRE = 'C';
constexpr char GIORNO_R = 'R';
constexpr char GIORNO_NESSUNO = 'N';
constexpr char GIORNO_SABATO_TURNO = 'X';
constexpr char GIORNO_DOMENICA_TURNO = 'Y';
constexpr char GIORNO_RIPOSO_TURNO = 'K';
constexpr char GIORNO_SENZA_ORE_TURNO = 'Z';
constexpr char GIORNO_FESTIVO_SENZA_ORE = 'W';

// The calendar record of "/usr/pag/base/calenda" and of the default calendar.
constexpr int LUNGHEZZA_CALENDARIO = 768;
// The timetable record of "/usr/pag/base/orari".
constexpr int LUNGHEZZA_ORARIO = 512;

// Builds into `record` (768 bytes) the default calendar of `anno` with code 1 (Saturdays off) or
// 2 (Saturdays worked): the national holidays, Easter Monday, 4 November as a suppressed holiday
// and the patron-saint day when both its month and day are given (0 = none).
void sbCreaCalendarioPredefinito(int anno, int codice, int meseSantoPatrono, int giornoSantoPatrono,
                                 char* record);
// The same after clearing the buffer, without patron saint: 0 built, 1 when the buffer could not
// be cleared.
int fnCalendarioPredefinito(int anno, int codice, char* record);

// Reads the timetable `codiceOrario` into `record` (LUNGHEZZA_ORARIO bytes): 0 read, 1 missing
// (also when the timetables cannot be opened).
int fnLeggiOrario(int codiceOrario, char* record);
// 1 when the employee's timetable of the month (resumption code, else the master's) rotates.
int fnIsOrarioATurni(const char* dipendente, int anno, int mese);
// The timetable code of the employee (master record) in the month: the resumption code of the
// month, else the master's.
int fnCodiceOrarioMese(const char* dipendente, int anno, int mese);
// The rotation position of the month's first day from the master's rotation start of the month
// and the rotation length `lunghezza` (above 0): start 0 gives 0, otherwise the start brought
// into 1 to `lunghezza`, less one.
int fnPosizioneInizioTurno(const char* dipendente, int mese, int lunghezza);
// The hours of rotation day (or weekday) `posizione` of the timetable record; 0 for a position
// the record does not hold.
core::Dec fnOrePosizioneOrario(const char* orario, int posizione);

// The calendar code that applies to the payslip's employee in the month; 0 when no employee master
// can be read.
int fnCodiceOrarioDipendente(const char* azienda, const char* dipendente, const char* busta,
                             int anno, int mese);
// The calendar code of the timetable `codiceOrario` (0 or less: the master's of that year) for the
// employee in the month; 0 when the company record is missing. Body of the export
// fnLeggiCodiceCalendarioW32.
int fnLeggiCodiceCalendario(int azienda, int dipendente, int codiceOrario, int anno, int mese);

// 1 when the calendar (code, year) exists and, with the month's holidays applied, is a five-day
// week calendar (its first month grid holds a Saturday off); 0 otherwise.
int fnIsGiornoFestivoCalendario(const char* azienda, int codiceCalendario, int anno, int mese,
                                int dipendente);
// The same test from the company code; the holidays are applied only for a month 1 to 12 of a
// company found. Body of the export fnVerificaLungSettimanaW32.
int fnVerificaCalendarioMese(int azienda, int codiceCalendario, int anno, int mese, int dipendente);

// Fills `classi` (and `classiBase`, when given, with the classes before the rotation), each
// LUNGHEZZA_CLASSI_GIORNO bytes, with the worker's day classes over the history window. 0 done;
// 1 when the calendars cannot be opened (shown; the strings untouched).
int fnLeggiCalendarioDipendente(const char* dipendente, const char* azienda, const char* parametri,
                                const char* busta, char* classi, char* classiBase);

// The rotation of the employee's timetable applied to one month grid (42 cells, Monday first),
// from cell `primaCella` to cell `ultimaCella` (the month's first and last day).
void sbApplicaTurnoOrario(const char* dipendente, char* griglia, int anno, int mese, int primaCella,
                          int ultimaCella);
// One day of the rotation: the class of cell `cella` of `griglia` by the hours of rotation day
// `posizione` of the timetable record `orario`; `contratto` is the contract record ('3' kind).
void sbClasseGiornoTurno(char* griglia, const char* orario, const char* dipendente,
                         const char* contratto, int posizione, int cella);

// The hours of the payslip employee's day `data` into `ore`: the attendance of the day (own hours
// and events), or on a Saturday without attendance of a six-day weekly timetable its extra-day
// hours. 1 when the day's attendance record exists, else 0.
int fnOreOrarioGiorno(const char* busta, char* ore, const char* data, const char* parametri,
                      const char* azienda, const char* dipendente);
// 1 when the employee's attendance of day `data` exists and its hours add up to more than zero.
// `archivioPresenze` and `archivioEventi` are open handles or -1 (opened here).
int fnPresenzaConOre(int archivioPresenze, int archivioEventi, int azienda, int dipendente,
                     const char* data);

// Counts the working days from `dal` to `al` by the worker's day classes: adds to `giorni`, to
// `sabati` (may be null) the five-day Saturdays counted for a worker of
// fnIsDipendenteTipo3OltreSoglia, and to `ore` (may be null) the day's hours. With `classi` null
// the classes are built here; with `classi` given they are built into it when `*flagClassi` is 0
// (which then becomes 1), else taken from it.
void sbContaGiorniCalendario(const char* azienda, const char* parametri, const char* dipendente,
                             const char* busta, int* giorni, int* sabati, const char* dal,
                             const char* al, char* ore, int* flagClassi, char* classi);

// The daily pay (`paga`) and daily hours (`oreGiornaliere`) of the employee's last base payslip of
// the month (either may be null); `esposizione` 'H' values an hourly day. 0 done; 1 when the
// payslips cannot be opened (shown).
int fnPagaGiornalieraMese(const char* dipendente, const char* busta, int anno, int mese, char* paga,
                          char esposizione, char* oreGiornaliere);

// 1 when the part-time hourly worker's events are counted in hours: by his supplementary master,
// else when `unitaPredefinita` is 'H' ('G' days, blank: never in hours).
int fnIsEventoAOre(const char* busta, const char* dipendente, char unitaPredefinita);

}  // namespace kal::filing

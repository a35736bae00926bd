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

}  // namespace kal::payslip

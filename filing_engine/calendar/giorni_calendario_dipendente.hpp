#pragma once
// The day string of a worker's calendar month: one character per day of the month, the day
// classes of the company calendar that applies to him ('F' a holiday), with the company's
// patron-saint holiday marked.

namespace kal::filing {

// Reads calendar `codiceCalendario` of year `anno` from "/usr/pag/base/calenda", marks the
// patron saint of the payroll company record `azienda` ("ditte") in month `mese` and writes the
// month's day classes, without the grid's fillers, into `giorni` from position 1 (day 1 at 1,
// then one character per day; `giorni` holds at least 32 characters). 1 found; 0 when the
// calendar record is missing (`giorni` untouched); -1 when the calendars cannot be opened
// ("Errore <%d> in apertura archivio: /usr/pag/base/calenda" shown).
int fnGiorniCalendarioDipendente(char* giorni, int codiceCalendario, int dipendente, int mese,
                                 int anno, const char* azienda);

}  // namespace kal::filing

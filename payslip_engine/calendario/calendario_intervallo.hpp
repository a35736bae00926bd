#pragma once
// The day kinds of the employee's work calendar over a run of months, one letter a day, for the
// counts that span a period across months (leave events, reference periods).

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes the kinds of every day from month `primoMese` of `primoAnno` to month `ultimoMese` of
// `ultimoAnno` (at most 24 months) into `testo` from its second character, month after month;
// its first character is left as it is and nothing follows the last kind. A year the calendar
// archive does not hold is the standard calendar of that year (Saturdays off when the
// employee's calendar has them). 0; 1 when "/usr/pag/base/calenda" cannot be opened (message
// shown, text untouched).
int fnOreGiorniCalendarioIntervallo(CalcoloBustaContext* ctx, int primoMese, int primoAnno,
                                    int ultimoMese, int ultimoAnno, char* testo);

// The same outside a payslip calculation, for the employee of master `anagrafica` in company
// `ditta` (company record); `anno` and `mese` are the period whose timetable names the calendar
// of a company that keeps attendance.
int fnOreGiorniCalendarioIntervalloDitta(int primoMese, int primoAnno, int ultimoMese,
                                         int ultimoAnno, char* testo, int anno, int mese,
                                         const char* anagrafica, const char* ditta);

// The employee's calendar code outside a calculation: with the company's attendance the calendar
// of the timetable of the period (the month's summary, else `codice`), otherwise `codice`.
int fnCodiceCalendarioDipendenteDitta(int azienda, int codice, int anno, int mese, int dipendente);
// 1 when the January grid of that calendar of `annoCalendario` (patron saint of `mese` applied)
// holds a Saturday off ('S'); 0 when not, when the year is missing or the archive cannot be
// opened (message shown).
int fnCalendarioHaGiorniSDitta(int codice, int anno, int mese, int dipendente, int annoCalendario,
                               const char* ditta, const char* anagrafica);

}  // namespace kal::payslip

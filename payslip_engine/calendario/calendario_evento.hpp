#pragma once
// The day letters of an event's month as the sickness and injury statements count them: the
// employee's calendar of the month before and of the month itself in one text, corrected day by
// day by a cyclic timetable, and the tests that tell whether the timetable is the contract's and
// whether an event belongs to another month of a split-month company.

namespace kal::payslip {

struct CalcoloBustaContext;

// Length of the text of `fnLeggiGiornoCalendario`.
inline constexpr int LUNGHEZZA_GIORNI_CALENDARIO = 100;
// Length of the text of `fnLeggiGiorniTreMesiCalendario`.
inline constexpr int LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO = 130;

// The day letters of the month before (`anno`, `mese`) at positions 1 to L and those of the month
// at L + 1 onwards (position 0 and what follows the month are blanks), from the employee's
// calendar with the patron-saint holiday; answers L, the days of the month before, or -2 when the
// calendar of `anno` cannot be read (the text is left untouched). Without the calendar of the year
// before, January's month before is blank.
int fnLeggiGiornoCalendario(CalcoloBustaContext* ctx, char* testo, int anno, int mese);
// The same with the letters of the month after from position L + 1 + the month's days, in a text
// of `LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO` characters: December's month after is January of the
// next year's calendar, blank without it.
int fnLeggiGiorniTreMesiCalendario(CalcoloBustaContext* ctx, char* testo, int anno, int mese);

// Puts in front of the day letters of a text of `fnLeggiGiornoCalendario` (84 of them kept from
// its second character) the letters of the last week of the month two months before `mese` of
// `anno` in the employee's calendar (code `codice`, or that of his timetable): the last row of
// that month's grid that starts on a Monday of the month, up to the month's end. Once the calendar
// archive is open the first character becomes a blank and what follows the kept letters blanks.
// Answers the letters put in front: 0 when the archive cannot be opened (text untouched), when the
// calendar of that year is missing or no row qualifies.
int fnPremettiSettimanaDueMesiPrima(CalcoloBustaContext* ctx, int codice, int mese, int anno,
                                    char* testo);
// The same for a text of `fnLeggiGiorniTreMesiCalendario`, 126 letters kept (as many as its
// length leaves after the week put in front).
int fnPremettiSettimanaDueMesiPrimaEsteso(CalcoloBustaContext* ctx, int codice, int mese, int anno,
                                          char* testo);

// Corrects the letters of a text of `fnLeggiGiornoCalendario` by the employee's cyclic timetable:
// the month before the statement's calendar month (int16 41, year int16 43) at positions 1 to its
// length L, then that month from position L + 1.
void sbMesePrecedenteEGiorni(CalcoloBustaContext* ctx, const char* prospetto, char* testo, int anno,
                             int mese);
// The same for the positions `primo` to `ultimo` of one month.
void sbMarcaGiorniOrario(CalcoloBustaContext* ctx, const char* prospetto, char* testo, int anno,
                         int mese, int primo, int ultimo);
// One day: a calendar rest day the cycle works becomes 'X' ('S') or 'Y' ('D', and 'E' when the
// employee's rest days are the contract's own); a working day the cycle rests becomes 'K' (a
// cycle day marked 'S') or 'Z'; a holiday the cycle rests becomes 'W'.
void sbMarcaGiorno(CalcoloBustaContext* ctx, char* testo, const char* orario, const char* contratto,
                   int posizioneTurno, int posizione);

// 1 when the employee's timetable of the period month (the attendance summary's, else the
// master's) has a cycle and the contract's record says its hours are not the contract's ('N');
// else 0.
int fnOrarioContrattualeDipendente(CalcoloBustaContext* ctx, const char* busta);

// 1 when the company splits the month's events between two payslips ('V') and `mese` differs from
// both `meseA` and `meseB`; callers pass the payslip's month and the months of an event's first
// and last day.
int fnIsRecordVConValoreDiverso(const char* ditta, int mese, int meseA, int meseB);

}  // namespace kal::payslip

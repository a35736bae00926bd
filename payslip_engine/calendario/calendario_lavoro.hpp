#pragma once
// The employee's work calendar: a yearly record of "/usr/pag/base/calenda" with a grid of day kinds
// per month (six weeks of seven cells, Monday first, 'N' outside the month) and six counters. The
// calendar that applies to an employee, its reading with the patron-saint holiday, the day kinds
// of a month, the count of working days, and the standard calendar the engine generates for a year
// the table does not hold (Italian public holidays, Easter by Gauss's rule).
//
// Day kinds: 'L' working day, 'S' Saturday off (five-day calendar), 'D' Sunday, 'F' holiday on a
// weekday, 'E' holiday on a Sunday, 'C' 4 November on a weekday, 'R' (stored calendars only), 'N'
// no day.

#include <cstdint>

#include "payslip_engine/contesto/archivi_calendario.hpp"
#include "platform/labor/calendario_nazionale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The day number of Easter Sunday of the year (Gregorian calendar).
using labor::fnDataPasqua;

// Generates the standard calendar of the year into `record` (768 bytes): calendar kind 1 has its
// Saturdays 'S', kind 2 'L'; the patron-saint day when both its month and day are non-zero.
// 0 done; 1 when the record could not be cleared.
int fnCreaCalendarioStandard(int anno, int tipoCalendario, int meseSanto, int giornoSanto,
                             char* record);
// Sets the six counters of month `mese` from its grid: 'L', 26, 'F', 'C', ('R' untouched) and the
// Saturdays of the month.
using labor::sbContaGiorniMeseCalendario;

// The calendar code of the employee (cached in the context); `codice` is the master's code.
// With the company's attendance management the code of the employee's timetable of the period
// names, through "/usr/pag/base/orari", the calendar.
int fnCodiceCalendarioDipendente(CalcoloBustaContext* ctx, int codice);
// The calendar of the payslip's year (or of `anno`) into `record`, with the patron-saint holiday
// of the period month, and the month view set on the period month (or on `mese`). 0 read, 1 not
// (message shown).
int fnLeggiCalendarioAnno(CalcoloBustaContext* ctx, char* record);
int fnLeggiCalendarioAnnoMese(CalcoloBustaContext* ctx, char* record, int anno, int mese);
// The kind of day `giorno` (1-based) of the month view into `tipo`; a blank when the month has
// fewer days. 0.
int fnTipoGiornoOrario(const CalcoloBustaContext* ctx, int giorno, char* tipo, const char* record);
// Sets `trovato` to 1 when a Saturday of the month view is 'L'; leaves it otherwise.
void sbCercaSabatoLavorativo(const CalcoloBustaContext* ctx, const char* record, int* trovato);
// 1 when the January grid of the employee's calendar of the payslip's year holds an 'S' cell
// (cached in the context); 0 when not or when the calendar cannot be read.
int fnCalendarioHaGiorniS(CalcoloBustaContext* ctx, int codice);
// The week of the year of a date (weeks Sunday to Saturday, week 1 holds 1 January).
int fnSettimanaDellAnno(const char* data);

// The counts of a month's days by calendar class (worked, closed, holiday, absent, rest) over a
// range of days, with the Saturdays and the holidays on a Saturday among them.
struct ConteggioClassiGiorni {
    int l = 0, c = 0, f = 0, e = 0, r = 0;
    int sabati = 0, festiviSabato = 0;
    void conta(char tipo, bool sabato) {
        switch (tipo) {
            case 'L': ++l; break;
            case 'C': ++c; break;
            case 'F': ++f; break;
            case 'E': ++e; break;
            case 'R': ++r; break;
            default: break;
        }
        if (sabato) {
            ++sabati;
            if (tipo == 'F') ++festiviSabato;
        }
    }
    void togli(const ConteggioClassiGiorni& b) {
        l -= b.l;
        c -= b.c;
        f -= b.f;
        e -= b.e;
        r -= b.r;
        sabati -= b.sabati;
        festiviSabato -= b.festiviSabato;
    }
};

}  // namespace kal::payslip

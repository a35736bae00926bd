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
//
// Routines of calendario/calendario_lavoro that apply the rules of the attendance sheet, so they
// sit in its folder, above the rules they call.

#include <cstdint>

#include "platform/labor/calendario_nazionale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Counts the working days of a month into `giorni` and their hours into `ore` (7-byte decimals).
// Kinds 1 and 4 count the whole month, the others from the hiring day to the termination day;
// kind 3 leaves out the holidays on a Saturday of a calendar with Saturdays off. Without
// attendance management the hours are the days times the daily hours. A company that keeps
// attendance takes the hours from the sheet over the same days, up to the first day it lacks:
// kind 1 the ordinary hours ("ORD" entries), the other kinds the hours of the day with its
// absences; kind 3 takes its days from the sheet too (the days with hours), and kinds 4 and 5
// give the hours as days to a vertical or mixed part-timer and to a cyclic timetable of the
// period. A sheet that gives no hours leaves `ore` (and kind 3's `giorni`) as the caller had them.
// 0 counted (or nothing to count: outputs untouched); 1 the calendar could not be read.
int fnContaGiorniCalendario(CalcoloBustaContext* ctx, char* giorni, char* ore, int tipo, int mese,
                            int anno);
// 1 when the Saturday of the week (Monday to Sunday) of the 4-byte date `data` is a holiday for
// the employee of master `anagrafica` and payslip `busta` in company `azienda`: by the holiday
// entries of his attendance sheet when it has that day, else by his calendar ('F'); 0 otherwise,
// also when the company record cannot be read.
int fnIsGiornoFestivoDipendente(int azienda, const char* anagrafica, const char* busta,
                                const char* data);

}  // namespace kal::payslip

#pragma once
// The hours and the days of one day of an employee's attendance sheet, and their totals over the
// week around a sheet day: the count of days by which the events of a domestic worker are brought
// to a six-day week.

#include <cstdint>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Day `data` of the payslip's employee in "pres". With a record: its ordinary hours plus the hours
// of each slot whose event is an absence ('A' at 43) or counts like one ('S' at 122 with "T " at
// 47), a holiday slot ("FES") on a Sunday of rest left out; a Saturday without hours takes the
// daily hours of the month's timetable (the summary's, else the master's; not a cyclic one) when
// the employee's calendar has no 'S' days. The hours go to `ore` and, when not zero, 1 to
// `giorni`. Without a record the day counts only through `marche`, the month's day marks: a
// working or holiday mark at `posizione` ('L', 'F', 'R', 'C', 'X', 'Y') adds 1 to `giorni`;
// without marks (empty) the day is valued as above, the Saturday's hours included. `calendario`
// and `modo` (the calendar counters' count kind) change nothing for the sheet's days. 1 when the
// sheet has the day; 0 when not or when "pres" cannot be opened (nothing added then).
int fnGiorniEventoDaPresenze(CalcoloBustaContext* ctx, const char* busta, core::Dec* ore,
                             int* giorni, int32_t data, const char* anagrafica,
                             std::string_view marche, int posizione, const char* calendario,
                             int modo);

// `fnGiorniEventoDaPresenze` (no marks) over the days `dal` to `al`, the sheet opened once, up to
// the first day the sheet lacks: the hours and days are added to `ore` and `giorni`. The number
// of days the sheet had; 0 also when "pres" cannot be opened.
int fnGiorniEventoPeriodoDaPresenze(CalcoloBustaContext* ctx, const char* busta, core::Dec* ore,
                                    int* giorni, int32_t dal, int32_t al, const char* anagrafica);

// The totals of `fnGiorniEventoDaPresenze` (the context's payslip and master, no calendar) over the
// week of sheet day `giorno`: from its Monday, not before the hiring date, to its Sunday, not after
// the payslip's end-of-employment date (1765). `posizione` is the day's position in `marche`, and
// the other days' positions move with them; a day whose position falls outside the marks, or is
// marked 'W' (a holiday on a rest day of the cycle), is passed over. Both totals start at 0.
void sbGiorniEventoSettimanaDaPresenze(CalcoloBustaContext* ctx, const char* giorno, core::Dec* ore,
                                       int* giorni, std::string_view marche, int posizione);

// 1 when the employee's timetable of the month (the attendance summary's, else the master's)
// follows a cycle of days, whose work is measured in hours; 0 when it is a weekly timetable or
// cannot be read.
int fnTestOrarioDipendenteMese(const char* anagrafica, int anno, int mese);

// The daily hours of the employee's timetable of the month (the attendance summary's, else the
// master's); zero when there is none or it follows a cycle.
core::Dec oreOrarioSenzaCiclo(int dipendente, const char* anagrafica, int anno, int mese);

}  // namespace kal::payslip

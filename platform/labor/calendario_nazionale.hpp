#pragma once
// The standard calendar of a year in the layout of the payroll calendars ("calenda": a block of
// 54 bytes a month from 34, a grid of six weeks of seven day kinds, Monday first, and the month's
// counters): the national holidays, Easter Monday and, when given, the patron saint's day. Both
// payslip engines and the declaration engine build it for a year no stored calendar covers.
//
// Day kinds: 'L' working day, 'S' Saturday off (calendar code 1), 'D' Sunday, 'F' holiday on a
// weekday, 'E' holiday on a Sunday, 'C' 4 November on a weekday, 'N' no day of the month.

#include <cstdint>

namespace kal::labor {

// The day number of Easter Sunday of the year (Gauss's rule for the Gregorian calendar).
int32_t fnDataPasqua(int anno);

// Writes the calendar code, the year, the twelve month grids and their counters into `record`
// (at least the 682 bytes up to the end of December's block); the other bytes are left alone.
// Code 1 marks the Saturdays 'S', any other code 'L'. The patron saint's day counts when both its
// month and day are non-zero.
void sbRiempiCalendarioNazionale(char* record, int anno, int codice, int meseSanto,
                                 int giornoSanto);

// Sets the counters of month `mese` (1..12) from its grid: 'L' cells, the 26 standard days, 'F'
// cells, 'C' cells and the days in the Saturday column; the fifth counter is left alone.
void sbContaGiorniMeseCalendario(char* record, int mese);

}  // namespace kal::labor

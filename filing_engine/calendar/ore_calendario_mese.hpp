#pragma once
// The part-time percentage of a month for vertical and mixed part-time, from the worker's
// calendar and timetable.

namespace kal::filing {

// For a part-time payslip whose relationship type (the first character of `rapporto`, or without
// it the employee's character at 1723) is 'V' or 'M' (any type when `forza` is not zero): the
// hours of the month's timetable days over the hours of the same days at the contract's daily
// hours (contract table at 72), in percent, at most 100, rounded to 2 decimals unless `forza`,
// into `risultato` (7-byte decimal). Days coded 'C', 'L', 'R' count with their hours, 'X' and 'Y'
// with their hours only; holidays ('F', 'W') count when the general table's record 1 has 'S' at
// 172 and the day is not the Saturday of a five-day calendar, and an 'F' day otherwise only when
// the timetable counts holidays as worked. 1 computed; 0 not such a payslip (`risultato`
// untouched); -1 when the contract table, the general table, the calendar or the timetable is
// missing (`risultato` untouched).
int fnCalcolaOreCalendarioMese(const char* parametri, const char* azienda, const char* dipendente,
                               const char* busta, const char* rapporto, char* risultato, int forza);

}  // namespace kal::filing

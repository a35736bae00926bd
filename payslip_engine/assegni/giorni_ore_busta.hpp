#pragma once
// The payslip's day and hour counters from the employee's work calendar: working days,
// Saturdays, paid days, the accrual quantity, the family-allowance days, the hours and the
// contractual divisor, corrected for a hiring or a termination inside the month and for the
// working days the month's sickness and injury statements cover; the day counts of the period in
// service that the context keeps for the pay items.

namespace kal::payslip {

struct CalcoloBustaContext;

// The counters of the payslip (`busta`, the context's current payslip). With `soloCalcolo` 1
// only the context's counts are set (hiring switch and day, days before hiring and after
// termination, the holidays by kind) and nothing is written into the payslip; with 0 the payslip
// receives its counters and the day-dependent set-ups of the month follow. `prospetto` is a work
// buffer of a record's size for the statements.
// 0 done; 1 the calendar of the year could not be read (nothing changed); -1 a statement archive
// could not be opened (told; the limits and the set-ups that follow are not applied).
int sbCalcolaGiorniOreBusta(CalcoloBustaContext* ctx, char* busta, char* prospetto,
                            int soloCalcolo);

// The counters of a payslip made from a sickness or an injury statement: the working days in
// service less those the confirmed statements cover, the hours of the days left (plus the day and
// the hours worked on an event's first day when the building workers' fund pays them as work),
// the contractual divisor (from the running divisor of the days in service when the master takes
// it from the paid days) lowered by the statement days and raised by the days of the last
// statement paid in full, and the month's accrual quantity; then the caps and the set-ups that
// depend on the days. Nothing is done for the
// base payslip of a deceased employee, nor without a termination date and without statements.
// 0 done (or nothing to do); 1 the employee's calendar or timetable is missing and the host named
// none, or the calendar cannot be read; -1 a statement archive could not be opened (told; the
// limits and the set-ups that follow are not applied).
int sbCalcolaGiorniOreBustaProspetto(CalcoloBustaContext* ctx, char* busta, char* prospetto,
                                     int trovati);

}  // namespace kal::payslip

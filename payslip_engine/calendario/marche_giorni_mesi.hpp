#pragma once
// The day marks of two or three consecutive months corrected by the employee's cyclic timetable.

namespace kal::payslip {

struct CalcoloBustaContext;

// `marche` holds, from position `offset` + 1, the calendar marks of the month before `mese` of
// `anno` and then of the payslip's month (one character a day, with one position of room after
// them). Each month is corrected by the timetable's cycle: the month before at its own positions,
// the payslip's month from the position after them up to the position after its last day.
void sbMarcaGiorniDueMesi(CalcoloBustaContext* ctx, const char* busta, char* marche, int anno,
                          int mese, int offset);
// The same for three months: the month before, the payslip's month and the month after `mese`.
void sbMarcaGiorniTreMesi(CalcoloBustaContext* ctx, const char* busta, char* marche, int anno,
                          int mese, int offset);

}  // namespace kal::payslip

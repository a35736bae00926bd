#pragma once
// The reduced-hours item of the month ("OREPPT" for a part-time employee, "OREPER" for the
// others): for an employee with a reduced-hours agreement (a number on the payslip's RBuste record
// and, from a date of the master, hours per working day), the hours of the working days of the
// payslip's period valued at the payslip's hourly pay.

namespace kal::payslip {

struct CalcoloBustaContext;

// The working days and the other days (neither working nor outside the month) of the payslip's
// period by the employee's calendar. The period starts on the hiring day when the hiring falls in
// the payslip's month, else on the 1st; with `daDecorrenza` 1, on the day of the master's
// reduced-hours date when that falls in the month. It ends on the termination day when that
// falls in the month, else on its last day. 0; -1 when the calendar cannot be read.
int fnContaGiorniLavorativiPeriodo(CalcoloBustaContext* ctx, int* lavorativi, int* altri,
                                   int daDecorrenza);

// The same two counts from the attendance sheet ("pres"): a day of the period with expected
// hours is a working day, a day recorded without them another day, a day not recorded neither.
// 0; -1 when the attendance sheet cannot be opened (told).
int fnContaGiorniLavorativiPresenze(CalcoloBustaContext* ctx, const char* busta, int* lavorativi,
                                    int* altri, int daDecorrenza);

}  // namespace kal::payslip

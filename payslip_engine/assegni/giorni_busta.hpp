#pragma once
// The worked and paid days of a new or rebuilt payslip, counted from the employee's work
// calendar: days worked, Saturdays, paid days (at most 26), family-allowance days (at most 26),
// the holidays by class, the monthly accrual quantity, the hours or days of the contribution base
// and the days of the month paid, with a hiring or a termination inside the month, a paid
// sub-period, the other payslips of the month and the sickness and injury days already paid.

namespace kal::payslip {

struct CalcoloBustaContext;

// The days of the context's payslip (`altriDati`, its other-data record). 0 counted (or nothing
// to count for the position); 1 the calendar of the year could not be read (nothing changed);
// -1 a statement archive could not be opened (told; the fields keep what the count had written
// before the statements, and the limits and the follow-up steps are not applied).
int fnCalcolaGiorniLavoratiBusta(CalcoloBustaContext* ctx, char* altriDati);

// The same count for a payslip with a termination date or with sickness or injury statements,
// reading the calendar record itself: a missing record gives the master's conventional month (26
// paid days, four weeks); the days the month's confirmed statements paid are always taken off;
// the other payslips' days are taken off every payslip. 0 counted or nothing to count; -1 the
// calendar or a statement archive could not be opened (told).
int fnCalcolaGiorniLavoratiBustaCalendario(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

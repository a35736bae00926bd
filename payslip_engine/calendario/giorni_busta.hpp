#pragma once
// The worked and paid days of a new or rebuilt payslip, counted from the employee's work
// calendar: days worked, Saturdays, paid days (at most 26), family-allowance days (at most 26),
// the holidays by class, the monthly accrual quantity, the hours or days of the contribution base
// and the days of the month paid, with a hiring or a termination inside the month, a paid
// sub-period, the other payslips of the month and the sickness and injury days already paid.

#include "platform/core/decimale.hpp"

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

// Clears the payslip's computed day fields and the month quantities of the other data; the
// context keeps the master's days of the month as days before hiring and after termination (as
// the adjustment kind allows) and the hiring switch on.
void sbAzzeraCampiCalcolatiBusta(CalcoloBustaContext* ctx, char* altriDati);

// Takes the working days and the weeks of the paid sub-period (payslip dates 1554-1568) off the
// days of the month paid, the family-allowance days and the weeks; every field stays at 0 or
// above. Always 0.
int fnGiorniPeriodoBusta(CalcoloBustaContext* ctx, const char* anagrafica,
                         const char* supplementari, char* busta);

// The days of the month the INPS minimum covers for the master's minimum-pay table: its monthly
// days, else the monthly days of its conventional minimum; zero without the table.
core::Dec giorniMeseMinimale(const CalcoloBustaContext* ctx);

// The weekday of a date, 1 Monday ... 7 Sunday.
int fnGiornoSettimana(int giorno, int mese, int anno);

}  // namespace kal::payslip

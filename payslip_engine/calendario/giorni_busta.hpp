#pragma once
// The day fields of a payslip that the counts of its worked and paid days share (see
// assegni/giorni_busta): their clearing before a count, the paid sub-period taken off the days,
// the days of the month the INPS minimum covers and the weekday of a date.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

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

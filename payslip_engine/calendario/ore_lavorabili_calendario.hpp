#pragma once
// The workable hours of the payslip's month by the employee's work calendar: the working days,
// the weekday holidays, 4 November and the 'R' days of the month at the employee's daily hours,
// less the hours of the notional-pay rows (RETFIG) the payslip already carries.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hours into `ore` (7-byte decimal, cleared first; it stays 0, the RETFIG rows untouched,
// when the calendar has no record for the employee's calendar and the payslip's year). 0; -1 when
// "/usr/pag/base/calenda" cannot be opened (message shown).
int fnOreLavorabiliMeseDaCalendario(CalcoloBustaContext* ctx, char* ore);

// Takes the hours of the RETFIG rows off `ore` (7-byte decimal): a row in hours by its quantity,
// any other by its quantity times the employee's daily hours.
void sbOreRETFIGDaLavorabili(CalcoloBustaContext* ctx, char* ore);

}  // namespace kal::payslip

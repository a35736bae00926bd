#pragma once
// The month's automatic side of a base payslip: the items nobody enters (the additional monthly
// pays in their months, the collaborators' holiday and leave items, the municipal surcharge
// advance, and the accrual and holiday items the engine always recomputes). The month-accrual
// quantity of a month of hiring or termination is the calendar's (rateo_mese_assunzione.hpp).

namespace kal::payslip {

struct CalcoloBustaContext;

// Before the pay items of a base payslip are computed: removes the automatic rows left from an
// earlier run (the accrual and holiday items always; the additional pays and their deductions
// unless kept on a re-processed termination or deferred-adjustment payslip, when no building
// workers' fund table is in force), sets or removes the ASTFR rows, zeroes the municipal and
// regional surcharge rows, puts in the municipal surcharge advance when the payslip has none and
// values the surcharge items. With `inserimento` 1 the holiday ledger is booked again from the
// rows and, without a fund table in force, the additional pays due in the month (13th to 16th)
// go in again on the month's accrual; an accrual that met a step not available (its message
// shown) answers -1 with the pays left out. Any other kind of payslip is left as it is. 0 done.
int fnInserisciCausaliAutomaticheMese(CalcoloBustaContext* ctx, char* altriDati, int inserimento);

}  // namespace kal::payslip

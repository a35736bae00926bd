#pragma once
// The month's automatic side of a base payslip: the items nobody enters (the additional monthly
// pays in their months, the collaborators' holiday and leave items, the municipal surcharge
// advance, and the accrual and holiday items the engine always recomputes). The month-accrual
// quantity of a month of hiring or termination is the calendar's (rateo_mese_assunzione.hpp).

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the building workers' fund table `codice` is in force: a code, its record in
// "/usr/pag/base/tabcae", and no exclusion ('S' at 889); else 0 (a table that cannot be read is
// not in force).
int fnTabellaCassaEdileValida(int codice);

// Before the pay items of a base payslip are computed: removes the automatic rows left from an
// earlier run (the accrual and holiday items always; the additional pays and their deductions
// unless kept on a re-processed termination or deferred-adjustment payslip, when no building
// workers' fund table is in force), sets or removes the ASTFR rows, zeroes the municipal and
// regional surcharge rows, puts in the municipal surcharge advance when the payslip has none and
// values the surcharge items. With `inserimento` 1 the items due in the month are put in again:
// the additional pays need their accrual, which this engine does not compute yet, so such a call
// on a payslip without a fund table in force is refused with a message and changes nothing
// (-1). Any other kind of payslip is left as it is. 0 done.
int fnInserisciCausaliAutomaticheMese(CalcoloBustaContext* ctx, char* altriDati, int inserimento);

}  // namespace kal::payslip

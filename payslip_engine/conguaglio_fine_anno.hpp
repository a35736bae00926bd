#pragma once
// The year-end adjustment on the entry of a new payslip: only one base payslip of a month
// carries the employee's year-end adjustment, so a payslip entered after the one that carries it
// is refused when that one is already on the numeric sheet, and otherwise tells what becomes of
// the earlier adjustment.

namespace kal::payslip {

struct CalcoloBustaContext;

// The entry check of a new payslip of the adjustment month (context, its new-adjustment data, its
// other data): 1 refuses the entry (the message says why), 0 lets it go on. An earlier payslip that
// would give up its adjustment to the new one refuses the entry until that move is available.
int fnControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, char* nuovoConguaglio,
                                          char* altriDati);

}  // namespace kal::payslip

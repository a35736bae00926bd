#pragma once
// The year-end adjustment on the entry of a new payslip: only one base payslip of a month
// carries the employee's year-end adjustment, so a payslip entered after the one that carries it
// is refused when that one is already on the numeric sheet, and otherwise tells what becomes of
// the earlier adjustment.
//
// Routines of imposta/conguaglio_fine_anno that apply the rules of the payslip's operations, so
// they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The entry check of a new payslip of the adjustment month (context, its new-adjustment data, its
// other data): 1 refuses the entry (the message says why), 0 lets it go on. An earlier payslip
// that is recalculated gives up its adjustment: a new base payslip takes it from it (the earlier
// one rewritten without it), a new additional payslip takes it over.
int fnControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, char* nuovoConguaglio,
                                          char* altriDati);

}  // namespace kal::payslip

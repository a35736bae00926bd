#pragma once
// The amount of a wage-supplement (CIG) row and of a solidarity-contract row: the row's hours at
// the lower of the worker's net hourly pay (the contract's hourly pay at the integration
// percentage) and the hourly share of the year's monthly CIG ceiling over the workable hours of
// the event's month. Also the yearly ceilings, the calendar of a month and its week counts.
//
// Routines of cig/importo_cig_causale that apply the rules of the additional monthly pays and TFR,
// so they sit in its folder, above the rules they call.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Values row n: `solidarieta` -1 for a CIG item, 1 to 3 for SOLID1 to SOLID3. 0 valued; 1 when
// the ceilings of the payslip's year, the calendar of the event's month or the attendance sheet
// the row needs cannot be read, or a valuation the row needs is missing (the row is left as it
// was, the message shown).
int fnCalcolaImportoCigCausale(CalcoloBustaContext* ctx, char* altriDati, int n, int solidarieta);

}  // namespace kal::payslip

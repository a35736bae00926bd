#pragma once
// The load of a stored payslip's companions and pay items: its other data, new adjustment, R, S
// and building-fund records into the context's areas, and its pay-item record of "cbuste" turned
// back into the 40 rows of the context, header items first, each completed from the current
// definition of its item.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads the companions of the context's payslip (`altriDati` the caller's other-data record; the
// new adjustment only with `conNuovoConguaglio`) and rebuilds its rows. 0 loaded (also when the
// payslip has no pay-item record: the rows stay empty); otherwise the answer of the first
// companion reader that failed, with the rows as they were.
int fnCaricaDatiCompagniBusta(CalcoloBustaContext* ctx, char* altriDati, int conNuovoConguaglio);

}  // namespace kal::payslip

#pragma once
// The reduction of the month's accrual of holidays, leave and other absences for the hours of
// wage supplement (CIG): whether the contract lets CIG hours reduce each kind, how each event
// accrues ("Maturazione ratei"), the hours or the whole month the reduction counts, and the
// reductions stored on the payslip beside the balances of the accrual.

namespace kal::payslip {

struct CalcoloBustaContext;

// The month's CIG period from the employee's statements of the month (kinds 'M' and 'N' of the
// payslip's cost centres, event '3'): 1 when one runs from the 1st to the last day of the month;
// otherwise 0 with `ore` (7-byte decimal) the days of the periods that the day table marks
// worked ('F', 'L', 'X', 'Y') in the employee's calendar times the daily hours.
int fnGiorniEventoCigMese(CalcoloBustaContext* ctx, char* ore);

}  // namespace kal::payslip

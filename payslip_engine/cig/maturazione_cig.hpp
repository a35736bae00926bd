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

// One kind's reduction into `riduzione`: with the kind's CIG flag 'S', the CIG hours `ore` (null:
// the whole month) in the kind's unit, capped at the month, re-proportioned against the annual
// entitlement under the ledger, else added to the carried-in reduction (left alone for a hiring
// after the 14th or a termination before the 15th); 1. Without the flag the reduction is 0; 0.
int fnRiduzioneMaturazioneCig(CalcoloBustaContext* ctx, const char* riportata, const char* annuo,
                              char* riduzione, const char* ore, char unita, char flagCig);

// The month's reductions for CIG hours, stored in the payslip's three reduction fields; with mode
// 2 and a reduction the accrual runs again on them. A payslip without CIG items answers at once.
// 0 done, 1 stopped (a routine it needs is missing, told).
int fnMaturazioneFeriePermessiDuranteCig(CalcoloBustaContext* ctx, int modo, char* altriDati);

}  // namespace kal::payslip

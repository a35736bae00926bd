#pragma once
// The reduction of the month's accrual of holidays, leave and other absences for the hours of
// wage supplement (CIG): whether the contract lets CIG hours reduce each kind, how each event
// accrues ("Maturazione ratei"), the hours or the whole month the reduction counts, and the
// reductions stored on the payslip beside the balances of the accrual.
//
// Routines of cig/maturazione_cig that apply the rules of the holidays and the holiday ledger, so
// they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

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

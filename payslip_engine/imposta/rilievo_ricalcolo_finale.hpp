#pragma once
// The wage-cost survey and the youth-guarantee incentive as the final recalculation of an open
// payslip runs them: the survey sees the month's holiday, leave and other accruals of an
// intermittent worker re-proportioned to his hours of availability, while the payslip keeps its
// own; then the incentive's quota is recomputed on the survey's salary cost.
//
// Routines of contributi/rilievo_ricalcolo_finale that apply the rules of the income tax, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The step of the final recalculation of an open payslip: the survey on the context's rows and
// records, then the incentive. 0 done; -1 when a routine the survey needs is missing (told).
int sbRilievoCostiBustaAperta(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

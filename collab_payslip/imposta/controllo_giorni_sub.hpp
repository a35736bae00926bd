#pragma once
// The checks of the days the user types in a collaborator payslip: its deduction days and its
// paid days, against the calendar days of its period and the days its contract gives.

namespace kal::collab {

struct CalcoloBustaSubContext;

// 1 refused (the message was shown), 0 accepted (the deductions of the month computed again).
int fnControllaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx, char* altriDati);
// 1 refused (the message was shown), 0 accepted.
int fnControllaGiorniRetribuitiSub(CalcoloBustaSubContext* ctx, char* altriDati);

}  // namespace kal::collab

#pragma once
// The take-back of an amount paid to the collaborator and not due: the "RECOM" items of the
// payslip come off the net pay as far as it goes; what the net cannot carry is carried to the
// next payslips.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The "RECOM" items (their total in `importoRecuperoBusta`, negative) against the net pay: the
// part taken back this month and the part still to take back. 0.
int sbRecuperoNettoSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The separate management's rate raised from July 2017 (33.23 % in place of 32.72 %, the
// unemployment contribution of the collaborators, INPS circular 122/2017): the fees paid in July
// at the old rate owe the 0.51 points left, which the main September payslip takes when the user
// agrees.

namespace kal::collab {

struct CalcoloBustaSubContext;

// On the main September 2017 payslip at the new rate: the total contribution taxable of the base
// payslips paid in July 2017 at the old rate, when not zero, is asked about once (the answer kept
// in the payslip); agreed, the "DIFCOD" item ('-') takes 0.51 % of it and, for a contract whose
// collaborator bears his share, the "DIFCOC" item ('-') his third, 0.17 %.
void sbCatchUpAliquota2017Sub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

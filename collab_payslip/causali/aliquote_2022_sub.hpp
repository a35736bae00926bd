#pragma once
// The separate management's rate of 2022 raised from March (35.03 % in place of 34.23 %): the
// main payslip of March, or of April when March's carried nothing, takes the difference due on
// the year's earlier payslips as extra contributions of the company and of the collaborator.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The extra contributions (payslip 503 company, 510 collaborator) of the 2022 rate's recovery on
// the payslip that owes it; nothing on any other payslip.
void sbCatchUpAliquota2022Sub(CalcoloBustaSubContext* ctx, char* busta);

}  // namespace kal::collab

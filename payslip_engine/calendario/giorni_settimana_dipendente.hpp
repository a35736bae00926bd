#pragma once
// The employee's working days per week: the supplementary data's figure when set, otherwise five
// for a calendar with Saturdays off and six for one without.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills `giorni` (7-byte decimal) with the context employee's working days per week.
void fnImportoDatiSupplementariOpzionale(CalcoloBustaContext* ctx, char* giorni);

}  // namespace kal::payslip

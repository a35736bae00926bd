#pragma once
// A further base payslip of a month whose earlier base payslip made the year-end adjustment: that
// adjustment has to be withdrawn (and its payslip computed again) before this one is computed.

namespace kal::collab {

struct CalcoloBustaSubContext;

// 1 when an earlier base payslip of the month, not closed by a later one (108 not 'S'), is an
// adjustment payslip (109 'C'), 0 when none is, -1 when "buste" cannot be opened (told).
int fnBustaPrecedenteConConguaglioSub(const CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

#pragma once
// The company's deadlines of the payslip's month, shown as one notice when a payslip is entered:
// those kept in the company record and the general deadlines of the shared table.

namespace kal::payslip {

struct CalcoloBustaContext;

// Builds the list of the month's deadlines and shows it (nothing when no deadline falls in the
// month, or when the general table's record cannot be read).
void sbScadenzeAziendaMese(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

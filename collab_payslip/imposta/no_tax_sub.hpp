#pragma once
// The No Tax deductions of the years up to 2006 in the collaborator's payslip: from tax year 2003
// the No Tax Area, and in 2005 and 2006 the No Tax Family, lower the month's taxable income
// through their items ("NOTAX", "FNOTAX").

namespace kal::collab {

struct CalcoloBustaSubContext;

// The payslip may carry the No Tax Family item: not the adjustment payslip, a plain calculation,
// a payslip of 2006 or earlier.
bool fnNoTaxFamilyAmmessaSub(const CalcoloBustaSubContext* ctx);

// The No Tax items of a payslip the year admits: the two items' states start as not yet set
// ('N'); a payslip to which either deduction is due is refused, the month's share of the
// deductions not being computed here, so that no tax is worked out without them.
void sbVociNoTaxSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab

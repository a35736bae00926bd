#pragma once
// The decree contribution of type "82" at 50 %: the payslip's total contribution rate is that of
// the employee's qualification as in force today, not on the payslip's date.

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads the employee's qualification (master code) and, when its version in force today is
// found, writes its total contribution rate into the payslip's total rate (719). The caller has
// checked the contribution type and the percentage. Always 0: a qualification not found or not in
// force leaves the rate the payslip took from the period's tables.
int fnContribuzioneQualifica82InVigore(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

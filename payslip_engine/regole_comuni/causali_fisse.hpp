#pragma once
// The employee's fixed pay items on a payslip being prepared: whether a fixed item of the
// employee's list is valid in the payslip's month, whether it goes on this payslip (the legal
// rules on welfare items, APAST items, advances of an additional pay already paid, accrual
// advances paid on the twin payslip), and the row it fills; and the tests on item kinds that
// other steps ask.
//
// Routines of causali/causali_fisse that stages below the pay items apply too, so they sit here, in
// the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the six-character personalisation is one of the company-welfare items.
int fnIsCausaleWelfare(const char* personalizzazione);

}  // namespace kal::payslip

#pragma once
// The recovery of the 2022 exemption differences (items 10499 to 10509) that only the July,
// September and October 2022 payslips carry. Every other payslip has nothing to recover and goes
// on at once.

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 done or nothing to recover on this payslip; 1 the payslip is refused (the message named the
// reason).
int sbRecuperoDifferenzeEsonero2022(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip

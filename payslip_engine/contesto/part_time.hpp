#pragma once
// The part-time tests of the employee of the current payslip, that every computation asks instead
// of reading the master's fields itself.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 for a part-time employee (pay code "O2"/"I2" of his qualification, or the master's part-time
// flag) with monthly hours of his own; else 0.
int fnDipendentePartTime(const CalcoloBustaContext* ctx);
// The monthly variant: a part-timer of kind 'I', or the employee paid by the month's hours (pay
// kind '3' with option 'S') who is neither flagged nor coded part-time and has no hours of his own.
int fnDipendentePartTimeMese(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip

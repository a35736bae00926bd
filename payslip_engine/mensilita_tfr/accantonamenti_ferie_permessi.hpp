#pragma once
// The holiday and leave provisions of a cooperative member paid from the numeric sheet: the
// month's ACCFER and ACCPER rows added to what the year has already set aside, paid out as the
// items COOPFE and COOPPE in the month the company chose for each (December when it chose none)
// or on the termination payslip that carries the tax adjustment.

namespace kal::payslip {

struct CalcoloBustaContext;

void sbLiquidaAccantonamentiFeriePermessi(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

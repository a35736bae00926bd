#pragma once
// The decontributed share of the pay items of personalisation "DECOED" (on the month's base) or
// "DECTOT" (on the year's projected base): the base may lose at most the share the general
// table's divisor allows, and never more than the items' value. On the year-end payslip the share
// is settled on the year.

namespace kal::payslip {

struct CalcoloBustaContext;

// Takes the decontributed share off the unrounded base (684), records the share (2040), the
// items' value (1805) and the amount taken (2033), and brings the INPS bases in line. 0 done, 1
// stopped by name (a building-fund payslip, whose surcharge rate is not available here).
int sbDecontribuzioneCausali(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

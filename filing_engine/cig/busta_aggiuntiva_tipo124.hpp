#pragma once
// The additional payslips that carry their own CIG pay: those not numbered as extra ("N" at 12)
// whose additional-payslip type (1457) is 1, 2 or 4.

namespace kal::filing {

// 1 for an additional payslip (kind "A" at 7) with "N" at 12 and type 1, 2 or 4 at 1457; else 0.
int fnIsBustaAggiuntivaTipo124(const char* busta);

}  // namespace kal::filing

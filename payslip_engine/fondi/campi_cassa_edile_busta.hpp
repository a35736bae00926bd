#pragma once
// The building workers' fund amounts of a payslip whose worker the fund does not concern.

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the payslip's building-fund bases (fund, provision and bonus bases) together with their
// sections of the calculation log.
void sbAzzeraCampiCassaEdileBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

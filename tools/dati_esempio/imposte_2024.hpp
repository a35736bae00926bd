#pragma once
// The 2024 income-tax values of the sample installation that the payslip's tax step reads.

namespace kal::strumenti {

// Writes the 2024 record of "/usr/base/tdetass": the substitute tax on productivity pay at 5 %.
// 0 done, non-zero on failure.
int scriviImposte2024();

}  // namespace kal::strumenti

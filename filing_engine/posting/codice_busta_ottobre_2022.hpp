#pragma once
// Whether a payslip from October 2022 carries a given pay item: the test with which the monthly
// ELAM items of the payslip's further data are declared.

namespace kal::filing {

// 1 when the payslip (year at 1, month at 5, kind at 7) is of October 2022 or later, of kind 'A'
// or 'B', and `voce` is one of the codes of its pay-item record (2-byte integers at 10, 12, ...
// 88, the first 0 ending them); else 0.
int fnCodicePresenteInBustaDaOttobre2022(const char* busta, const char* causali, int voce);

}  // namespace kal::filing

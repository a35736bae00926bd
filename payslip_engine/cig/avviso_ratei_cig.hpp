#pragma once
// The warning, once per run, that wage-supplement items with different accrual settings make the
// unaccrued instalments follow the 15-day rule.

namespace kal::payslip {

// Shows the warning when `mostrato` is 0 and sets it to 1: the message routine's answer; 0 when
// the warning was shown already.
int sbAvvisoMaturazioneRateiCig(int* mostrato);

}  // namespace kal::payslip

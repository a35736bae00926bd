#pragma once
// The hours-bank check the host asks for while the user types an overtime or hours-bank row of
// an open payslip.

namespace kal::payslip {

// The row being typed (the host's first operation buffer, with its hours), the item's definition
// (the second buffer) and the row's index (the host's word at 12) checked against the hours bank
// of the employee's contract: -1 refused, 1 accepted with a warning, 0 accepted; 0 also when the
// payslip's context cannot be set up. The notes of the check are shown together at its end.
int fnCtrlBancaOreBusta(void** ambiente, char* hostRecord);

}  // namespace kal::payslip

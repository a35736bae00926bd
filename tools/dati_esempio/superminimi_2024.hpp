#pragma once
// The individual pay of the sample's clerks above their contract's minimum.

namespace kal::strumenti {

// Each employee on a contract level whose monthly pay (the March 2024 base payslip's, taken back
// to full time for a part-timer) is above the level's minimum pay at 31 March 2024 gets the
// difference as his personal superminimum in his master, so that the payslip computed from the
// masters pays what the company pays him. 0 done, 1 on failure.
int scriviSuperminimi2024();

}  // namespace kal::strumenti

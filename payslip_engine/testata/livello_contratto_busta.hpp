#pragma once
// The contract level of the payslip: the 4-character level of the contract's level record that
// the payslip's level progressive names, apprentices' levels apart.

namespace kal::payslip {

// Reads the payslip's contract (contract code and variant letter) and, when it exists, the level
// record of the payslip's level progressive (employees' levels 'N', apprentices' 'A' for `genere`
// 'A'); its level goes into the payslip. Nothing changes when either is missing or the payslip
// names no level progressive. 1 when the level was set, else 0.
int fnLivelloContrattoBusta(char* busta, char genere);

}  // namespace kal::payslip

#pragma once
// Set-up helpers of a payslip before its calculation that carry fields between the payslip and
// the employee's records.

namespace kal::payslip {

// Aligns the flag the payslip (1784) shares with the employee master (1234): direction 0 copies
// the master's into the payslip, any other the payslip's into the master. The target is blanked
// first and takes the source only for a payslip not later than the month and year the
// supplementary data hold.
void sbAllineaFlagBustaDipendente(char* busta, char* anagrafica, const char* supplementari,
                                  int direzione);

}  // namespace kal::payslip

#pragma once
// The halving of the company's contribution for a worker hired with the incentive that applies
// from July 2013: the total rate of the payslip keeps the employee's share and the contributions
// the relief leaves out whole, and half of the rest.

namespace kal::payslip {

// From July 2013, for a worker whose supplementary data carry the incentive (304 'S') and whose
// payslip is not after its end month and year (305, 307, when set): with the qualification row
// in force at the payslip's date (key fields from the payslip's date and the new-adjustment
// sector codes) R = the row's rate of the contributions a relief leaves out, D = (719 - 712 - R)
// / 2 rounded to four decimals, and 719 = 712 + R + D. Payslip byte 1797 is 'N', and 'S' when the
// rate was split. Returns 0.
int fnQuotaMetaDifferenzaDal2013(const char* ditta, const char* anagrafica,
                                 const char* supplementari, char* busta, const char* conguaglio);

}  // namespace kal::payslip

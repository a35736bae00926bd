#pragma once
// The company's option to declare the April 2022 IVS reductions of its workers in the May 2022
// declaration instead (payroll company record, flag at 1188).

namespace kal::filing {

// 0 when the declaration period of the parameters is April 2022 and the company record has "S"
// at 1188 (the reductions of that month are declared later); 1 otherwise, also without a company
// record.
int fnRiduzioneIVSNonRinviata(const char* parametri, const char* recordAzienda);

}  // namespace kal::filing

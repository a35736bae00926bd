#pragma once
// The employees who lack the online family-allowance application: non-agricultural workers with
// family-allowance data whose allowance table asks for it.

namespace kal::payslip {

// 1 when the employee is a non-agricultural worker whose allowance table (tabass) marks the
// online application and who has neither the month's amounts in his data C nor the previous
// year's supplementary mark; else 0.
int fnIsDipNonAgricoloSenzaDomandaTelematica(int azienda, int dipendente, int mese, int anno);

}  // namespace kal::payslip

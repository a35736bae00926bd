#pragma once
// Whether two payslips go into the same worker declaration of the month.

namespace kal::filing {

// 1 when the two payslips (2,048 bytes each) of the company go into the same worker
// declaration: the same qualification (1747), the same part-time/full-time code and the same
// open-ended/fixed-term code; 0 otherwise, and 0 whenever the new-adjustment data of either
// payslip (the first may be given as `nuovoConguaglio1`) or the employee and supplementary
// records of either employee ("/usr/pag/<company>/dip" and "dipa", of the payslip's year) cannot
// be read.
int PAG_fnBustePagaStessaDenunciaUniemens(int azienda, const char* busta1,
                                          const char* nuovoConguaglio1, const char* busta2);

}  // namespace kal::filing

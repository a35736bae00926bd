#pragma once
// The 2013 recoveries of an employee whose supplementary master has the July 2013 flag (304):
// the contributions of January to July recomputed at the halved company rate (item L431), and
// half of the entertainment fund items of those months (M120, M121). Each month counts through
// the employee's base payslip of the month and his declaration records of that month.

namespace kal::filing {

// In the company's recovery month of 2013 (company record 2041): for each month 1 to 7 with a
// base payslip and the worker's records of that month, the recovery = contribution (tele_r 811)
// - taxable (82) x rate %, rate = (tele_r 1301 + 1308 - payslip 712) / 2 to four decimals +
// payslip 712, the share rounded to the currency; a non-zero total is posted as "L431" for
// `recordLavoratore`.
void sbElaboraCausaliBusteMese(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* supplementari,
                               const char* recordLavoratore);

// In October 2013 (November when the company's recovery month is 11): the worker's tele_s "G"
// items of months 1 to 7 of codes TF02, TF12, TF14, TF16 (total A) and TF01, TF11, TF13, TF15
// (total B); half of a non-zero A, rounded to the currency, is posted as "M120", half of B as
// "M121".
void sbPostaTeleSM120(const char* parametri, const char* recordAzienda, const char* dipendente,
                      const char* supplementari, const char* recordLavoratore);

}  // namespace kal::filing

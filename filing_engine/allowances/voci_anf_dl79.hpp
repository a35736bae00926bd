#pragma once
// The family-allowance items of a payslip from July 2021: the allowance of the pay items 10445
// and 10446 ("0036"), the allowance items of the pay-item definitions and the arrears of the
// payslip's busanfp records ("L035", "F111"), each with its month of reference and applicant.

namespace kal::filing {

// Posts the items of one payslip for the worker of `mtele`, each with its reconciliation line.
// Nothing before July 2021. The result of the last posting (1 done, 0 or below failed), 0 when
// nothing was posted.
int fnPostaVociANF_DL79(const char* parametri, const char* recordAzienda, const char* supplementari,
                        const char* busta, const char* causali, const char* mtele);

}  // namespace kal::filing

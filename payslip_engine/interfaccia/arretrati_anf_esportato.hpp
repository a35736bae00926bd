#pragma once
// The family-allowance arrears of months the user chooses, recomputed for an open payslip from
// outside the payslip window: one busanfp working record per month, marked "S", that the
// recalculation after the change then turns into the payslip's amounts.

#include <cstdint>

namespace kal::payslip {

// For every month from (primoMese, primoAnno) to (ultimoMese, ultimoAnno): a month an earlier
// payslip already settled in the company copy is copied from there (marked as final); otherwise
// the employee's base payslips of the month are compared into the payslip's working record. The
// payslip's records of this kind are deleted first. The companions may be null. 0.
int32_t fnCalcoloANFArretratoPeriodiPrecedentiEsportato(int32_t azienda, const char* busta,
                                                        char* altriDati, char* nuovoConguaglio,
                                                        char* rbuste, char* sbuste, char* busteCE,
                                                        int32_t primoMese, int32_t primoAnno,
                                                        int32_t ultimoMese, int32_t ultimoAnno);

}  // namespace kal::payslip

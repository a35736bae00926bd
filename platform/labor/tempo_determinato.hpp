#pragma once
// Whether an employee's employment is permanent or fixed-term, for the rules that treat the two
// apart (the minimum employee work deduction is 690 for a permanent and 1,380 for a fixed-term
// employment).

namespace kal::labor {

// 'D' when the employee master carries the end of a fixed-term contract (the contract's expiry
// among the deadlines, or the end of the current fixed-term contract), else 'I'. The payslip,
// company and mode are accepted as the callers pass them; the master alone decides.
char fnValorizzaFlagTempoDeterminatoIndeterminatoConLetturaBusteEAltreAziendeW32(
    const char* anagrafica, const char* busta, int ditta, int modo);

}  // namespace kal::labor

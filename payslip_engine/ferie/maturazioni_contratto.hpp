#pragma once
// The contractual accrual figures of holidays, leave and other absences that the payslip's
// set-up carries between the calculation context and the payslip: the annual accruals, the
// amounts of the yearly mode (accrued and residue) and the monthly accruals.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// The figures of the operation that `ctx` serves, kept in the context itself: zero until the
// context's set-up or a step sets them.
MaturazioniContratto& maturazioniContratto(CalcoloBustaContext* ctx);

// Carries the context's figures into the payslip and its other data ('D') by the employee's
// accrual mode, applies the contract's seniority steps, and takes the figures back into the
// context when a step set a monthly supplementary accrual. 1 when the employee's contract is not
// in the contract table (nothing changed), else 0.
int fnCaricaMaturazioniContratto(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

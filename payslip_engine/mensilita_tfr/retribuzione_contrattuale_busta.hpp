#pragma once
// The contractual pay of the month ("Retribuzione contrattuale") that the INPS contribution step
// sets against the payslip's social-security base: the pay of the employee's level in the
// contract, the increments and the fixed rows, re-proportioned to the time paid and lowered by the
// absence rows of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes the context's contractual pay; on an additional payslip the additional pays turn the
// monthly pay base into the base of their rows. -1 when the contract record cannot be read (the
// pay is then zero), else 0.
int sbCalcolaRetribuzioneContrattuale(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

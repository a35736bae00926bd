#pragma once
// Finding, in a walk of an employee's payslips, the first one that carries an end of employment.

namespace kal::filing {

// Visitor of the payslip walk (KalLaborFiles): a payslip with an end-of-employment date (at 1765)
// sets the int flag `dati` points to (when given) to 1 and stops the walk (2); any other payslip
// lets the walk go on (1).
int fnTrovaBustaConFineRapporto(char* busta, void* dati);

}  // namespace kal::filing

#pragma once
// The worker-class flag of the worker's mtele "DC" record (506): whether the employee belongs to
// the worker classes that the declaration treats apart.

namespace kal::filing {

// Writes 'S' into `destinazione` when the employee's worker class (194) is '3' or '5' and there
// is no payslip (null) or the payslip is of kind 'A' taken as base ('N' at 12); otherwise 'N'.
void sbImpostaFlagTipoDipendente(const char* dipendente, const char* busta, char* destinazione);

}  // namespace kal::filing

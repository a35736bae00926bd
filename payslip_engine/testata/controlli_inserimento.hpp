#pragma once
// The checks before a new payslip is created for an employee: whether the employee's situation
// still allows it (in force, a deceased worker's final payslips, a termination adjustment already
// made), the question whether that adjustment is redone, and the payslip's number in the month.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 the payslip may be inserted (its number is set), 1 refused or failed (the reason has been
// shown). Changes only the current payslip, the context's adjustment mode and request letters and
// the attendance switch; writes no archive.
int fnControlliInserimentoBusta(CalcoloBustaContext* ctx);
// 1 when another payslip of the same kind may be added to the month (the host answered 1, or
// there is no host callback, or the run is the batch mode 3), 0 refused.
int fnConfermaAltraBustaMese(CalcoloBustaContext* ctx, int numeroMassimo, int conteggio);

// A deceased worker whose termination adjustment and final payslip are both done: tells that only
// an additional payslip "N - Altro" may still be entered.
void sbAvvisoDecedutoConBusteFinali();
// That additional payslip "N - Altro" of a deceased worker: the payslip takes the master's
// termination date (`cessazioneAnagrafica`) when it has none, with the termination-adjustment
// mark and code. 1 when such a payslip of that termination exists already (told); 0 after telling
// that its amounts are taxed at the first bracket's rate in the heirs' name.
int fnBustaAltroDeceduto(CalcoloBustaContext* ctx, int32_t cessazioneAnagrafica);

}  // namespace kal::payslip

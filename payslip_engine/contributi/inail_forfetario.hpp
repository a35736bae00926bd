#pragma once
// The flat INAIL item INAILG that the employee's F data switch on: 6.00, or 11.88, on every main
// base payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// On a base payslip of number 0, when the F data of the master's year carry the switch: the
// INAILG row, locked, at 6.00 when the reduced amount is chosen, at 11.88 otherwise. The fourth
// argument is not used.
void sbImpostaCausaleINAILG(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                            const char* riservato);

}  // namespace kal::payslip

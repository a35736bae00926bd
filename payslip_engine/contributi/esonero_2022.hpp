#pragma once
// The 2022 contribution exemption with the occupational requirement: the employee's rates of the
// payslips from July 2022 to the end of 2023, when the exemption and the wage-supplement reform
// points by requirement code adjusted them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Outside July 2022 to December 2023 the payslip's rates are left as they are and the answer is
// 0. A payslip of that period is not computed by this engine yet: the calculation stops with the
// engine's message naming the step, and the answer is -1.
int fnEsonero2022RequisitoOccupazionale(CalcoloBustaContext* ctx, const char* ditta,
                                        const char* anagrafica, char* busta, char* conguaglio,
                                        int esonero);

}  // namespace kal::payslip

#pragma once
// The reminder a payslip's registration shows about the one-off allowance of an intermittent
// worker who did not work in July 2022.

namespace kal::payslip {

struct CalcoloBustaContext;

// A July 2022 payslip of an intermittent worker with the one-off allowance (INDENN) and without
// the availability allowance (DISINT): unless his attendance sheet shows hours worked in the
// payslip's period, the reminder that the allowance is due only with the availability allowance.
void sbAvvisoIntermittenteSenzaLavoro(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The steps of the INPS driver whose routines are not built yet, and the new payslip's
// solidarity-fund set-up.

namespace kal::payslip {

struct ArgomentiPasso;
struct CalcoloBustaContext;

// The effective pay of the month into `retribuzione` (7-byte decimal) for the effective-pay
// minimum. Not built yet: it stops the calculation with the message naming it and answers 1.
int fnRetribuzioneEffettivaMese(CalcoloBustaContext* ctx, char* retribuzione);

// The new payslip's solidarity-fund set-up: 1 (the exemption flag) when no fund applies to the
// company; when one does, its rates need the fund's rate selection, which is not available yet:
// the calculation stops with a message naming it (answer -1).
int passoFondoSolidarietaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip

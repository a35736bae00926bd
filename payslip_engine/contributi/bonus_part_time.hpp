#pragma once
// The subsidised part-time bonus of an employee close to the old-age pension: while the agreed
// period lasts, the BONUSP item stands on the main base payslip (its amount, the employer's
// pension contribution on the pay given up, is valued with the rows), and the month in which the
// pension-age requirement is met is announced.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the employee's supplementary master marks a subsidised part-time with its start month
// and year and its end date, and the payslip's month lies from the start month to the month of
// the end date; else 0.
int fnPeriodoPartTimeAgevolato(const CalcoloBustaContext* ctx, const char* supplementari,
                               const char* busta);

// On the main base payslip inside the period: the BONUSP row (its own, else the first free row)
// filled again from its definition, not locked; in the month of the end date the user is told
// that the bonus stops after that day.
void sbInserisciCausaleBonusPartTime(CalcoloBustaContext* ctx, const char* supplementari,
                                     const char* busta);

}  // namespace kal::payslip

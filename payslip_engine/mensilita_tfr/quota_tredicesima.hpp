#pragma once
// The 13th-pay share item 10454: from 2021 an amount kept in the employee's supplementary data is
// paid with the 13th pay, shared over the payslip's 13th-pay rows (personalisations beginning
// with TREDI) in proportion to their instalments.

namespace kal::payslip {

struct CalcoloBustaContext;

// The log field of the share's steps.
inline constexpr int CAMPO_LOG_QUOTA_TREDICESIMA = 362;

// Totals the share of every 13th-pay row (up to the first free row) and sets the total as item
// 10454 on a base payslip, or on the 13th's additional payslip, of 2021 on. The answer is not
// used by the callers.
int sbValorizzaCausaleRateiTredicesima(CalcoloBustaContext* ctx);
// Adds the share of row `n` to `totale` (7-byte decimal), each step logged under `campoLog`: the
// amount to share divided by the row's divisor (the part-time monthly hours of the year's last
// base payslip for a TREDIP row, the master's monthly hours for an employee paid a fixed amount,
// the days or hours divisor by the row's unit, else 12), times the row's instalments. Nothing
// when the amount is not positive, the supplementary data cannot be read or the divisor is zero.
void fnQuotaRigaTredicesima(CalcoloBustaContext* ctx, int n, char* totale, int campoLog);
// Payslip walk visitor: keeps in `dati` (7-byte decimal) the part-time monthly hours of the
// payslip when they are not zero. 1 (go on).
int fnOreMensiliUltimaBusta(char* busta, void* dati);

}  // namespace kal::payslip

#pragma once
// The year-to-date figures of a payslip come from the employee's numeric card, which the monthly
// update fills with the payslips of the year. A payslip may be computed before the earlier ones
// have been posted: the check walks the employee's payslips of the year, adds the unposted ones to
// the context's figures, notes qualification and level changes since the previous payslip, and
// refuses the calculation when the card must be up to date (a tax adjustment, a December base
// payslip, the accrual of an additional monthly pay, a tax-assistance refund starting now).

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 the calculation may go on; 1 refused (its notice shown) or failed.
int fnControlloProgressiviNumerica(CalcoloBustaContext* ctx, int anno);
// 1 when the employee's contract record exists and pays by kind "1"; else 0.
int fnContrattoConTipoPaga1(CalcoloBustaContext* ctx);
// 1 when the two qualifications have different pay percentages; 0 when equal or either is
// missing. With both records, writes the percentage before the change into the payslip (1223):
// 100 inside the supplementary data's special period, else the old qualification's.
int fnConfrontaPercentualiQualifica(CalcoloBustaContext* ctx, int nuova, int vecchia);
// Byte 121 of the employee's last base payslip before the payslip's month into the context;
// 0 done, 1 when the payslip archive cannot be opened.
int fnFlagUltimaBustaBase(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

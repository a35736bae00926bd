#pragma once
// The employee's charges of the year at the year-end or termination tax adjustment. The
// tax-deductible charges are totalled kind by kind from the payslip's pay items and the amounts
// recorded in the employee's data, limited by the charges table of the year and turned into a
// deduction at the table's rate; the deductible charges (contributions, allowances to the spouse,
// donations and the other categories, the deductible pay items of this and of earlier payslips,
// the bilateral-body contributions) are added to the deductible total of the year and, in the
// withholding run, taken off the annual taxable income, each step in the calculation log.

namespace kal::payslip {

struct CalcoloBustaContext;

// The run of the adjustment's deductions step, which also takes every deductible charge off the
// annual taxable income; the other runs only total the charges.
inline constexpr int ONERI_DEDUCIBILI_RITENUTE = 3;

// (context, other payslip data, run, adjustment record, unused): sets the adjustment record's
// deductible total (768), tax-deductible total (1896) and deduction (496), in the withholding
// run also its annual taxable income (1097), and the payslip's taxable income with the No Tax
// Area deduction (1384). 0 done; 1 when the charges table or the employee's other data,
// supplementary data or data C cannot be read (the steps already made stay).
int fnCalcolaOneriDeducibiliDetraibili(CalcoloBustaContext* ctx, char* altriDati, int tipo,
                                       char* conguaglio, int riservato);

// The amounts of the CONOBL, ASSCON and ONEDED pay items of the employee's base and additional
// payslips of the year before `busta` that are not yet carried onto the numeric sheet, into
// `totale` (7-byte decimal).
void sbTotaleOneriDeducibiliBustePrecedenti(const char* busta, char* totale);

// The visitor of that walk: adds the payslip's three items to the total `dati` (7-byte decimal)
// unless the payslip is on the numeric sheet or its items cannot be read; always 1 (go on).
int fnVisitaBustaOneriDeducibili(char* busta, void* dati);

}  // namespace kal::payslip

#pragma once
// The valuation of the payslip's pay items: every used row of the 40-row grid gets its days or
// hours, its unit value and its signed amount, and each valued row is carried into the payslip's
// totals and taxable bases. Mode 0 is the full computation (reset, main pass, first closing
// steps, final pass of the percentage items, second closing steps); mode 1 is the second pass
// after the income-tax base, which revalues only the percentage items and the CASSCE row.
// The valuation hands each row to the stage its item belongs to (additional pays and severance,
// holidays, allowances, contributions, funds, tax), so it stands above them all, with the
// payslip's operations that run it.

namespace kal::payslip {

struct CalcoloBustaContext;

void fnCalcolaCausaliBusta(CalcoloBustaContext* ctx, char* altriDati, int modo);
// The reset of mode 0: the payslip fields and work totals the valuation fills.
void sbAzzeraCampiCalcoloCausali(CalcoloBustaContext* ctx, char* altriDati);
// The union-dues figures of the other data cleared before the items are valued.
void sbAzzeraCampiFiscaliCausali(char* altriDati);
// 1 when row n is a sickness (or injury) statement item, taken over with its sign, rounding and
// subjections; 0 otherwise, the row untouched.
int fnCausaleProspettoMalattia(CalcoloBustaContext* ctx, char* altriDati, int n);
int fnCausaleProspettoInfortunio(CalcoloBustaContext* ctx, char* altriDati, int n);
// 1 when row n is a 13th to 16th monthly pay item not fixed by hand: the month's accrual is run
// again and the pay's rows are valued from it; 0 for any other row.
int fnCausaleMensilitaAggiuntiva(CalcoloBustaContext* ctx, char* altriDati, int n);

}  // namespace kal::payslip

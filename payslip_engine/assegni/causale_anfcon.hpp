#pragma once
// The ANFCON item: the family allowance of the second amount pair INPS communicated in the
// employee's C data, paid on the payslip for the allowance days of the month, within the monthly
// maximum and net of what the earlier payslips of the month paid.

namespace kal::payslip {

struct CalcoloBustaContext;

// Values the row of the personalisation (the first row whose personalisation begins with it, else
// the first free row): quantity the payslip's allowance days, unit value the daily amount,
// amount days x daily amount within the monthly maximum (26 days: the maximum itself), less what
// the earlier payslips of the month paid as ANFCON. 0 when nothing was set; otherwise the answer
// of the definition reader (1 read).
int sbValorizzaCausaleAnfcon(CalcoloBustaContext* ctx, char* busta, const char* personalizzazione);

// The family allowance (payslip 859) and the ANFCON items (absolute amounts) that the employee's
// payslips of kinds "A" and "B" of the payslip's month paid before it, in the company's payslip
// archive, into the two 7-byte decimals (either may be null; both cleared first).
void ANF_sbImpErogatoBustePrec(int azienda, const char* busta, char* assegno, char* anfcon);

// The amount of the ANFCON items of a stored payslip of the current company folder (its pay-item
// record), with the sign the record keeps, into the 7-byte decimal: 1 when it has one, else 0
// (amount 0).
int fnImportoAnfconBusta(const char* busta, char* importo);

// 1 when a + b is greater than c (7-byte decimals).
int ANF_fnTestSuperamentoImportoMensile(const char* a, const char* b, const char* c);

}  // namespace kal::payslip

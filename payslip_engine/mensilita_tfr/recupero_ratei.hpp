#pragma once
// The recovery, in the base payslip, of the accrual of an additional monthly pay (13th to 16th)
// already paid in an additional payslip of the same month: the months that later absences did
// not let accrue come back as the item RECRAT (the monthly instalment times those months), and
// the deductions entered in the base payslip as the pay's deduction item. The user is asked once
// per payslip; the answer stays in the payslip's other data.

namespace kal::payslip {

struct CalcoloBustaContext;

// On a base payslip, for each pay whose additional payslip exists in the month (13th to 16th in
// order): `fnRecuperoRateiMensilita`. Its last answer.
int sbRecuperoRateiBusteAggiuntive(CalcoloBustaContext* ctx, char* altriDati, int recupero,
                                   int detrazione);
// Pay n (13 to 16): 0 when the employee is excluded (a cooperative member paid from the numeric
// sheet, an employee paid by amount) or has no INPS allowance table where the deduction needs
// one; 1 otherwise.
int fnRecuperoRateiMensilita(CalcoloBustaContext* ctx, char* altriDati, int recupero,
                             int detrazione, int mensilita);
// -1 when an additional payslip of the month with the letter holds the item (five characters),
// with the sum of their unit amounts in `totale` (7-byte decimal); 0 otherwise, also when the
// payslip archive cannot be opened.
int fnImportoCausaleBusteAggiuntiveMese(const char* busta, const char* causale, char lettera,
                                        char* totale);
// -1 when the stored payslip holds the item (or, with a null item, one of TREDI, QUATT, QUIND,
// SEDIC), `totale` the sum of those items' unit amounts; 0 otherwise or when a record cannot be
// read.
int fnImportoCausaleMensilitaBusta(const char* busta, const char* causale, char* totale);

}  // namespace kal::payslip

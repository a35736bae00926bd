#pragma once
// The family allowance of the payslip: whether the employee is entitled, the monthly and daily
// amounts (those INPS communicated in the employee's data C, or the allowance table by family
// members and family income), the amount worked down to the allowance days and capped against
// what the month's earlier payslips paid, then the employee and family tax deductions.

namespace kal::payslip {

struct CalcoloBustaContext;

// The allowance of earlier periods and the arrears alone (a new payslip): nothing for a payslip
// excluded from the allowance, one that is not a base payslip or takes no allowance. 0.
int sbAssegniPeriodiPrecedentiEArretrati(CalcoloBustaContext* ctx);

// The allowance of the month into payslip 859 (and 1597, 2073, the daily amount in SBuste 859);
// with `senzaRiproporzione` the full-month amount is left as it is.
void sbCalcolaImportoAssegniMese(CalcoloBustaContext* ctx, int senzaRiproporzione);

// 1 when the data C of the payslip's month carry both amounts (outputs filled; any may be
// null), otherwise the qualification test's answer.
int fnAssegniFamiliariDaDatiC(CalcoloBustaContext* ctx, char* pieno, char* mensile,
                              char* giornaliero);
// 1 when the allowance year's flag of the supplementary master says so, 0 for a qualification
// without allowance for the employee's family situation.
int fnAssegniFamiliariDaQualifica(CalcoloBustaContext* ctx);
// "S" when master byte 297 is 'S', "D" when byte 1768 is 'S', otherwise "I".
char fnCodiceSituazioneFamiliare(const char* anagrafica);

// Before the pay items are valued: unless the payslip is excluded from the allowance (the main
// base payslip of a deceased worker, a worker on leave, in military service or of status 7, the
// company's option for the month), removes the allowance rows ANFCON and ANFCOA and clears the
// allowance of the payslip (859, 1597, 2073 and the daily amount of the SBuste record). `modo`
// when nothing was done, else 0.
int fnAzzeraRigheAssegniFamiliari(CalcoloBustaContext* ctx, char* altriDati, int modo, int flag);

// In place: round(round(amount / 26) x days), both to the currency.
void ANF_sbRiproporzionaImportoPerGiorni(char* importo, int giorni);

bool esclusa(const CalcoloBustaContext* ctx);
// The allowance of earlier periods and the arrears, each a step of its own, with the removal of
// the rows they replace: 0 (done, or not due: not a base payslip, or no allowance on it).
int periodiPrecedentiEArretrati(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

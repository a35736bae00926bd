#pragma once
// The managers' funds of a payslip: for each of the eight funds of the sector's rate record 'B',
// the month's base, the employee's and the company's amounts and the solidarity contribution due
// on the company's amount, into the payslip's other data. A fund is charged as fixed monthly
// amounts within a pay band ('F'), as percentages of the pay between two limits settled once a
// year ('L'), or on yearly bands with a minimum ('M').

namespace kal::payslip {

struct CalcoloBustaContext;

// The funds of the payslip held in the context into `altriDati` (the 'D' record).
void sbCalcolaFondiDirigenti(CalcoloBustaContext* ctx, char* altriDati);

// `risultato` = `importo` x the percentage / 100 rounded to the currency, when both are above
// zero; otherwise `risultato` is left as it is. Without `percentuale` the percentage is the one
// the payslip's qualification names through its solidarity record (its second percentage, when
// the record applies to the payslip's base); none when the qualification names no such record.
// All amounts are 7-byte decimals.
void fnContributoSolidarietaFondo(CalcoloBustaContext* ctx, const char* importo, char* risultato,
                                  const char* percentuale);

}  // namespace kal::payslip

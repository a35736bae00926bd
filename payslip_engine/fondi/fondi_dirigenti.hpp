#pragma once
// The managers' funds of a payslip: for each of the eight funds of the sector's rate record 'B',
// the month's base, the employee's and the company's amounts and the solidarity contribution due
// on the company's amount, into the payslip's other data. A fund is charged as fixed monthly
// amounts within a pay band ('F'), as percentages of the pay between two limits settled once a
// year ('L'), or on yearly bands with a minimum ('M').

namespace kal::payslip {

struct CalcoloBustaContext;

// The funds of the payslip held in the context into `altriDati` (the 'D' record). The manager's
// figures of the year are gathered first when the context does not hold them yet.
void sbCalcolaFondiDirigenti(CalcoloBustaContext* ctx, char* altriDati);

// The manager's figures of the year that the funds settled on it read, into the context: the
// month count (the numeric card's months, the earlier base payslips number 0 not yet posted and
// this one when it is a base payslip number 0), the year's social-security base (the card's
// INPS base and the unrounded base of the payslips not yet posted) and, per fund, the base, the
// employee and the company amounts already charged (the other data of the year and the payslips
// not yet posted). A missing card or other data counts as zero.
void sbCaricaProgressiviDirigente(CalcoloBustaContext* ctx);

// `risultato` = `importo` x the percentage / 100 rounded to the currency, when both are above
// zero; otherwise `risultato` is left as it is. Without `percentuale` the percentage is the one
// the payslip's qualification names through its solidarity record (its second percentage, when
// the record applies to the payslip's base); none when the qualification names no such record.
// All amounts are 7-byte decimals.
void fnContributoSolidarietaFondo(CalcoloBustaContext* ctx, const char* importo, char* risultato,
                                  const char* percentuale);

}  // namespace kal::payslip

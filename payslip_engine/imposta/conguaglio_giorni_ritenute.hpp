#pragma once
// The closing steps of the annual taxable income of the year-end and termination adjustment,
// once the sources and their totals are gathered: the deduction days of the year with the
// solidarity-fund days, the No Tax Area and No Tax Family deductions of the year, the deductions
// step, the withholdings of the year by calculation mode, and the log columns left empty when
// their totals are zero.

namespace kal::payslip {

struct CalcoloBustaContext;
struct TotaliImponibileConguaglio;

// 1 when the numeric sheet holds a saved deduction (the figure the header load took from it).
bool fnDetrazioneSalvataScheda(const CalcoloBustaContext* ctx);

// The days of a payslip that carries the adjustment: a seasonal worker's before 2007 from his
// own count, otherwise the days gathered with the totals; the solidarity-fund days of the two
// half-years added, at most 365, stored in the new-adjustment record `conguaglio`; then the No Tax
// Area and No Tax Family deductions of the year and, when the numeric sheet holds a saved
// deduction, the month's deductions copied into the adjustment's group. The days, into `giorni`.
void sbGiorniNoTaxConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                             char* conguaglio, char* altriDati, char* datiSBuste, int* giorni);

// The days of a termination payslip whose adjustment was already made: the days of the second
// walk (a seasonal worker's own before 2007), the No Tax Area and No Tax Family deductions on them;
// then the previous December's days added when the company's and payslip's options take them, at
// most 365. The days for the deductions step, into `giorni`.
void sbGiorniNoTaxCessazione(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                             char* conguaglio, const char* numerica, int* giorni);

// The solidarity-fund days of the current payslip's rows, by half-year, added to `primo` and
// `secondo`: the rows in turn up to the first free one or the first that ends the count. 0.
int sbVerificaCausaliPrimoSemestre(CalcoloBustaContext* ctx, const char* ditta, const char* busta,
                                   int* primo, int* secondo);

// The withholdings of the year into the new-adjustment record by calculation mode: mode 1 from the
// numeric sheet (plus the running total for the payslip's own year), mode 5 the running total less
// the further deduction recovered in data C and, in February, the sheet's 413; mode 4 the annual
// tax of the last payslip the walk read; any other mode leaves them as gathered.
void sbRitenuteAnnoConguaglio(CalcoloBustaContext* ctx, const TotaliImponibileConguaglio& totali,
                              char* conguaglio, const char* altriDati);

// The log columns of the taxable income, the reductions and the assistance contributions cleared
// when their totals in the new-adjustment record are zero.
void sbColonneVuoteConguaglio(CalcoloBustaContext* ctx, const char* conguaglio);

}  // namespace kal::payslip

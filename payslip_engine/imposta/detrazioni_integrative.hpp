#pragma once
// The 2019 supplementary deductions DEINTA and DEINTC: the amounts kept in the employee's
// supplementary data go on the main base payslip of March, or of April or May when no earlier
// base payslip of the spring already carried them.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the supplementary data mark the 2019 items and the payslip is of March 2019, or of April
// (May) 2019 while no base payslip of March (March or April) carries an item whose personalisation
// begins with `personalizzazione`; else 0 (also when the payslips cannot be read).
int fnIsMesePagamentoCausale2019(const char* datiSupplementari, const char* busta,
                                 const char* personalizzazione);

// On the main base payslip: the DEINTA row (the six split amounts when the master splits them,
// else the single amount) and the DEINTC row, each in its month of payment and when not zero.
void sbValorizzaCausaliDeint(CalcoloBustaContext* ctx, const char* anagrafica,
                             const char* datiSupplementari, const char* busta);

}  // namespace kal::payslip

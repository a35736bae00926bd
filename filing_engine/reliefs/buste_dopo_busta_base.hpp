#pragma once
// The check, before a company's employees are declared, for payslips entered after the month's
// base payslip: the IVS reduction of the month is worked out inside the base payslip, so a
// later additional payslip (or a severance payslip) that the reduction did not take in would
// make the declaration wrong. Such payslips are listed in the numbered report and the company's
// employees are not declared in that run.

namespace kal::filing {

// Looks at the company's payslips (company code at 1 of `recordAzienda`) of `anno` from
// `primoMese` to `ultimoMese`: additional payslips of sub-kind 'N' (12) whose new-adjustment data
// carry 'S' at 170, and severance payslips (kinds C, I, L) with 'S' at 1763, unless the employee
// chose option N for them or is a public-sector worker not flagged 'S' (326 of his dmadip
// record). Each one is reported, month by month in archive order. 1 when any was reported, else
// 0 (also when the payslip archive does not open). `tipoControllo` is the employees' check, 1.
int fnVerificaBusteDopoBustaBase(const char* recordAzienda, int anno, int primoMese, int ultimoMese,
                                 int tipoControllo);

// Writes the report lines of one payslip: before the first one (`primo` 1, then set to 0) the
// message that explains the check and an empty line; then "Busta %s - %d/%d - Dip. %04d %s".
void sbSegnalaBustaDopoBustaBase(const char* recordAzienda, const char* dipendente,
                                 const char* busta, int* primo);

}  // namespace kal::filing

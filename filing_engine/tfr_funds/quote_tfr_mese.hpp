#pragma once
// Which monthly severance-pay (TFR) shares the employee's payslips of the month carry: the
// switches that decide the "TF03", "TF17" and "M500" items of the worker's fund data.

namespace kal::filing {

// The TFR and termination marks of the worker's payslips of the month, for a company that keeps
// the TFR shares on the payslip ('S' at 574 of the company record; otherwise nothing is done).
// Walks the base and additional payslips of the employee (`dipendente`: his year at 1821 and
// number) of the run's month in the company's "/usr/pag/<company>/buste" that have readable
// new-adjustment data, carry an INPS position of the run's position filter whose record is read,
// and belong to the worker's declaration record `recordLavoratore`: `flag1` becomes -1 when one
// has a TFR share at 1490 of its new-adjustment data, `flag2` -1 for one at 1497, `flag3` -1
// for one marked 'S' at 1920. A flag not hit keeps the caller's value; a payslip archive that
// cannot be opened is said and sets nothing.
void sbRilevaImportiBusteMese(const char* parametri, const char* azienda, const char* dipendente,
                              const char* recordLavoratore, int* flag1, int* flag2, int* flag3);

}  // namespace kal::filing

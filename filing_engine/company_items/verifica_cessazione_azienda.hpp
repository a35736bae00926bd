#pragma once
// The question asked before the employees of a company are processed: when every worker with a
// base payslip of the month has an end of employment, the company may have ceased, and then it
// must declare the ASpI/NASpI contribution for the interruption of the relationships in its last
// month of activity.

namespace kal::filing {

// Unless the company's option at 1459 of the payroll company record `azienda` is 1 (the
// contribution is always declared), walks the base payslips of the run's year and month in
// "/usr/pag/<company>/buste" that carry an INPS position and no exclusion option: when every one
// has an end of employment (a payslip without one but with 'S' at 108 does not count) and their
// contributions (new-adjustment data 538 + 545 + 552 + 559 - 684) add up to a positive total,
// asks the user whether to declare the contribution this month. The answer yes raises the run's
// end-of-employment flag (`StatoCalcolo::fineRapportoTutti`); any other outcome leaves it as it
// is. A payslip archive that cannot be opened asks nothing.
void sbVerificaCessazioneAzienda(const char* parametri, const char* azienda);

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

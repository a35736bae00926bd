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

}  // namespace kal::filing

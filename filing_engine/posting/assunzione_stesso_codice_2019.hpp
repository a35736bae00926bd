#pragma once
// The renewals of 2019 are not declared again on an employee record of the worker that was left
// for a new hiring: the test of another employee record of the same worker (tax code) and year
// hired after this one and before September 2019.

namespace kal::filing {

// 1 when the company's payroll employee archive holds another employee record (another employee
// number) of the worker code and year of `dipendente` whose hiring date is later than his and
// before 1 September 2019; 0 otherwise; -1 when the archive cannot be opened (shown).
int fnIsNuovaAssunzioneStessoCFEntroAgosto2019(int azienda, const char* dipendente);

}  // namespace kal::filing

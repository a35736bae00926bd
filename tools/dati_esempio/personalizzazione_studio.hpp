#pragma once
// The practice's own settings and the customisation archives of the sample installation that a
// practice has from its first day, even when it has customised nothing yet.

#include <vector>

namespace kal::strumenti {

// The practice's personalisation records of "/usr/base/studio": the declarations' record
// ("lav ": no agricultural declaration, no recalculation months, no period of application) and
// the payroll's ("pagh": the 730 credits are set against the debts before the instalments, the
// prints use the company's operating address); the empty archives of the employees' own pay items
// of each company ("/usr/pag/<company>/dipcau"), of the contract tables' pay items and of the
// companies' own contract tables. 0 done, 1 on failure.
int scriviPersonalizzazioneStudio(const std::vector<int>& aziende);

}  // namespace kal::strumenti

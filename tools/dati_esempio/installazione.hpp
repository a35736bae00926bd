#pragma once
// The sample installation: settings, error texts, empty-archive templates and the sample company.

#include <string>

namespace kal::strumenti {

// Points the process at the installation below `radice` (program root `radice`, data root
// `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
void apriInstallazione(const std::string& radice);

// Creates (or renews) the sample installation; 0 done, non-zero on failure (with a message).
// With `lavoratori` above 0 its company is a generated one of that many clerks, `partTime` of
// them part-time; with `busteDalMotore` its month's payslips but the leaver's are not written,
// left to the payslip engine.
int creaInstallazioneEsempio(const std::string& radice, int lavoratori = 0, int partTime = 0,
                             bool busteDalMotore = false);

}  // namespace kal::strumenti

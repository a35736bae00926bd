#pragma once
// The sample installation: settings, error texts, empty-archive templates and the sample company.

#include <string>

namespace kal::strumenti {

// Points the process at the installation below `radice` (program root `radice`, data root
// `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
void apriInstallazione(const std::string& radice);

// What the sample company's month holds of the payslips the payslip engine computes: the clerks'
// payslips computed and saved one by one, the leaver's year with them (what most tests start
// from), or none, left to a run of the engine over the month and to the leaver's year on its own.
enum class BusteEsempio { Calcolate, DaCalcolare };

// Creates (or renews) the sample installation; 0 done, non-zero on failure (with a message).
// With `lavoratori` above 0 its company is a generated one of that many clerks, `partTime` of
// them part-time; its clerks' payslips of the month are written by the generator, or, with
// `BusteEsempio::DaCalcolare`, left to the payslip engine as the sample's are.
int creaInstallazioneEsempio(const std::string& radice, int lavoratori = 0, int partTime = 0,
                             BusteEsempio buste = BusteEsempio::Calcolate);

}  // namespace kal::strumenti

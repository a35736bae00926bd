#pragma once
// The sample installation: settings, error texts, empty-archive templates and the sample company.

#include <string>

namespace kal::strumenti {

// Points the process at the installation below `radice` (program root `radice`, data root
// `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
void apriInstallazione(const std::string& radice);

// Creates (or renews) the sample installation; 0 done, non-zero on failure (with a message).
int creaInstallazioneEsempio(const std::string& radice);

}  // namespace kal::strumenti

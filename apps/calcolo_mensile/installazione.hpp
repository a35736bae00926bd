#pragma once
// The installation a command-line run works on: the program root with its settings file, the
// data root and the work folder below one folder.

#include <string>

namespace kal::app {

// Points the process at the installation below `radice` (program root `radice`, data root
// `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
// The program root named here and its data root win over the environment's. False when the folders
// cannot be created or the folder's name holds a line break (the settings file has one setting a
// line).
bool apriInstallazione(const std::string& radice);

// The same, with why it failed in `errore`: the folder or the settings file that cannot be
// written and the system's answer, or the line break.
bool apriInstallazione(const std::string& radice, std::string& errore);

}  // namespace kal::app

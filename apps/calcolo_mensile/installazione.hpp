#pragma once
// The installation a command-line run works on: the program root with its settings file, the
// data root and the work folder below one folder.

#include <string>

namespace kal::app {

// Points the process at the installation below `radice` (program root `radice`, data root
// `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
// False when the folders cannot be created.
bool apriInstallazione(const std::string& radice);

}  // namespace kal::app

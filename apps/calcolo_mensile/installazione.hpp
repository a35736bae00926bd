#pragma once
// The installation a command-line run works on: the program root with its settings file, the
// data root and the work folder below one folder.

#include <string>

namespace kal::app {

// Points the process at the existing installation below `radice` (program root `radice`, data
// root `radice`/dati, work folder `radice`/home), writing the settings file when it is missing.
// The program root named here and its data root win over the environment's. False when the
// folder does not exist, is not a folder or holds no installation (neither the settings file
// "etc/kal.ini" nor the data folder "dati"), when its folders cannot be created or when the
// folder's name holds a line break (the settings file has one setting a line).
bool apriInstallazione(const std::string& radice);

// The same, with why it failed in `errore`: the folder that does not exist or holds no
// installation, the folder or the settings file that cannot be written and the system's answer,
// or the line break.
bool apriInstallazione(const std::string& radice, std::string& errore);

// As `apriInstallazione`, for the tools that make an installation: the folder and its folders
// are created when missing.
bool preparaInstallazione(const std::string& radice, std::string& errore);

}  // namespace kal::app

#pragma once
// Files named the way the routines name them: logical paths ("/usr/pag/idx/feper.dat"), Windows
// paths under the data root, bare names of the current company folder, or real paths.

namespace kal::base {

// 1 when the file exists, 0 when it does not.
int Exists(const char* percorso);

// Copies every file of the pattern's folder whose name matches the pattern's name ("*" any run of
// characters, "?" one character, letter case ignored), as in "\usr\pag\idx\feper.*" or
// "/usr/pag/base/idx/varbu.*", into the folder, replacing files of the same name. The number of
// files copied; -1 when the folder is missing or a copy fails.
int MCopy(const char* modello, const char* cartella);

}  // namespace kal::base

#pragma once
// The open of an archive that also gives its record length, for the engines' guard, which asks
// for both at every open.

namespace kal::isam {

// As isamoo; on success `lunghezza` is the archive's record length.
int apriArchivio(const char* percorso, int accesso, int blocco, int& lunghezza);

}  // namespace kal::isam

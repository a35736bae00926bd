#pragma once
// The error box of the desk's wizard and print jobs.

#include <string>

namespace kal::desk {

// Shows `testo` in an error box titled "Errore!!", with the critical style (16) the jobs use.
void sbMostraErroreJob(const std::string& testo);

}  // namespace kal::desk

#pragma once
// The 2024 INPS values of the sample installation.

namespace kal::strumenti {

// Writes the INPS data of 2024 ("/usr/pag/base/dinps": the pension ceiling of art. 2 L.335/95
// and the first pension band, yearly and monthly) and the contribution rates of the clerks'
// qualifications. 0 done, non-zero on failure.
int scriviContributiInps2024();

}  // namespace kal::strumenti

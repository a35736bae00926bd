#pragma once
// The 2024 INAIL values of the sample installation.

namespace kal::strumenti {

// Writes the 2024 record of "/usr/lav/base/tinail" with the daily minimum wage for the INAIL
// premium (56.87 euro). 0 done, non-zero on failure.
int scriviInail2024();

}  // namespace kal::strumenti

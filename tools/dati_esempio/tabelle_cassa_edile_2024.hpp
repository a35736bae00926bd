#pragma once
// The building workers' fund table of the sample's building company for 2024.

namespace kal::strumenti {

// Writes the fund table of the province into "/usr/pag/base/tabcae". 0 done, 1 on failure.
int scriviTabelleCassaEdile2024();

}  // namespace kal::strumenti

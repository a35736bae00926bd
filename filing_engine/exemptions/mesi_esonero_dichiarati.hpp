#pragma once
// The months of reference whose hiring exemption a worker's declarations already carry: looked
// up in the worker's records of the scan months (the event groups of their tele_r and tele_r2
// records, group u holding month u) and in their coded items "KC" of tele_rv under the exemption
// code, so that an arrears claim leaves those months alone.

namespace kal::filing {

// For each scan month from `daMese` to `aMese` of `anno` and each of the worker's mtele "DC"
// records of that month (worker code `lavoratore`, 16 characters), marks with 1 in both tables
// (`eventi` and `dichiarati`, indexed 1 to 12) the months u from `daRiferimento` to
// `aRiferimento` of year `annoRiferimento` for which the record's items carry `codice` (4
// characters) with that month of reference, or, when the reference year is the scan year, the
// record's event group u has amounts; the scan month itself is marked when the record's own
// month has amounts and its exemption kind (tele_r 1692) is `tipo`. `ultimo` is not read.
void sbSegnaMesiEsonero(const char* parametri, int anno, const char* lavoratore, const char* codice,
                        int* eventi, int* dichiarati, int daMese, int aMese, int daRiferimento,
                        int aRiferimento, int annoRiferimento, int tipo, int ultimo);

}  // namespace kal::filing

#pragma once
// The employer contributions of a worker's month at the worker's rates, and the test on the two
// flags that says whether the builders take them at those rates.

namespace kal::filing {

// kinds 0 and 2: 1 when both flags are 'S'; kind 1: 1 when the second flag is 'S'; any other
// kind: 0.
int fnTestFlagSS(int tipo, char flag1, char flag2);

// Into `totale` (7-byte decimal, overwritten), with T the taxable base of the tele_r record (82):
// T x (tele_r2 344 + tele_r 1448) %, plus 1.40 % of T when the new-adjustment amount at 370 is
// set, plus 0.50 % of T times the new-adjustment integer at 69 when its amount at 272 is set,
// plus, when the worker has a tele_p record, its amounts at 742, 1231, 1252 and 1273. Not
// rounded. `nuovoConguaglio` may be null.
void sbContributiAliquotaRecord(const char* parametri, const char* chiaveLavoratore,
                                const char* teleR, const char* teleR2, const char* nuovoConguaglio,
                                char* totale);

}  // namespace kal::filing

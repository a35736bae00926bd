#pragma once
// The family-allowance items of the declarations from July 2020, which the reconciliation keeps
// through their own information items rather than through the contribution codes.

namespace kal::filing {

// 1 for the family-allowance declaration codes (4 characters): "35  ", "0035", L036, H301, F101,
// F110, F119, L019, L020, L021, L022, L023, L123.
int fnIsCodiceNuovoANF(const char* codice);

// 1 from July 2020 (a year after 2020, or 2020 from month 7); with a code (null for none) only
// for a family-allowance declaration code.
int fnNuovaEsposizioneANF_DaLuglio2020(int anno, int mese, const char* codice);

}  // namespace kal::filing

#pragma once
// The two declaration months of 2023 (September and October) in which the youth and tourism
// exemptions are declared again for their year of origin.

namespace kal::filing {

// 1 for exemption type 29 or 30 in September or October 2023, else 0.
int fnIsTipo2930Settembre2023(int mese, int anno, int tipo);

// 1 for exemption type 31 or 32 in September or October 2023, else 0.
int fnIsTipo3132Settembre2023(int mese, int anno, int tipo);

}  // namespace kal::filing

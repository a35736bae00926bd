#pragma once
// The declarations from April 2021, from which the per-company loop completes the UniEmens-CIG
// elements and several CIG rules change.

namespace kal::filing {

// 1 when the declaration period of the run's parameter record (year at 19, month at 21) is April
// 2021 or later; else 0.
int fnIsDaAprile2021(const char* parametri);

}  // namespace kal::filing

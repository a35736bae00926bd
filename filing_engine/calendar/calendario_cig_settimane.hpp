#pragma once
// The dates of a numbered week of the year, as the CIG week steps count weeks: week 1 starts on
// the Sunday on or before 1 January.

namespace kal::filing {

// Stores the Sunday that starts week `settimana` of `anno` into `inizio` and the Saturday six days
// later into `fine` (4-byte stored dates); week n (n of 2 or more) starts 7(n - 1) days after
// week 1; a week number below 1 gives week 1.
void sbDateSettimana(int settimana, int anno, char* inizio, char* fine);

}  // namespace kal::filing

#pragma once
// The sample employees' yearly holidays and leave.

namespace kal::strumenti {

// Each employee on the metalworking contract keeps his holidays and leave in hours (8 working
// hours a day when his master has none) and gets, on his numeric card of 2024, the year's
// entitlement of a full-time worker: four weeks of holidays (160 hours) and 104 hours of leave
// (72 hours of reduced working time and 32 hours for the suppressed public holidays). A
// part-timer's card carries his share of both. 0 done, 1 on failure.
int scriviFeriePermessi2024();

}  // namespace kal::strumenti

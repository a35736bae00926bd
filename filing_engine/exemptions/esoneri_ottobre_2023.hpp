#pragma once
// The exemption of kind 30 in the declaration of October 2023: for the workers hired in the
// second half of 2022 the totals of the exemption are those the worker's records of September
// 2023 reached (7-byte decimals).

namespace kal::filing {

// Only for a run of October 2023 (parameters: year 19, month 21, company 111) and kind 30: the
// employee's hiring date (56) lies in July, August or September 2022, or his second date (2018,
// when set) in July, August or September 2023, and the hiring date lies from 1 July to 31
// December 2022. Then both totals (either may be null) are cleared and receive the available
// (tele_r 1483) and applied (1490) amounts of the worker's records of September 2023. 1 when it
// applies, else 0.
int fnEsonero30Ottobre2023(const char* parametri, const char* dipendente,
                           const char* datiSupplementari, int tipo, char* totale1, char* totale2);

}  // namespace kal::filing

#pragma once
// The average part-time share of a worker over the months of his hiring exemption, by which the
// yearly exemption of a part-time worker is reduced: the months already declared count with the
// part-time percentage of their worker records (a full-time month as 100), the month in work and
// the later ones with the current percentage.

namespace kal::filing {

// `media` (7-byte decimal) = the average, rounded to two decimals, over the months from the
// hiring date (485 of the supplementary data) to the end of the exemption (473): before (anno,
// mese) the percentage (274) of the worker's first mtele "DC" record of the month at the
// position (`posizione`, 10 characters, and `lavoratore`, 16) or 100 when it has none or there is
// no record, from (anno, mese) on `percentuale` (100 when zero). 1 when a month counted as full
// time, else 0 (also without the exemption's dates, `media` then untouched).
int fnPercentualePartTimeMediaEsonero(int azienda, const char* posizione, const char* lavoratore,
                                      int mese, int anno, const char* percentuale, char* media,
                                      const char* datiSupplementari);

}  // namespace kal::filing

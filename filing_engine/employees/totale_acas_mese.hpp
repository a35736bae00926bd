#pragma once
// The recoveries of the South decontribution already declared for a worker in a month: the
// worker's "VC" items of tele_rv with the code "ACAS" (code at 291, first and second amounts at
// 334 and 341, 7-byte decimals), each belonging to the worker's mtele "DC" record of the month
// with the same INPS position and progressive (key: month 2, year 4, position 6, worker code 16,
// progressive 32).

namespace kal::filing {

// Walks the worker's "DC" records of (anno, mese) of the company (the worker code at 16 of
// `recordLavoratore`, any position, progressives 1, 2, ... until one is missing) and adds to
// `primoTotale` the first amounts and to `secondoTotale` the second amounts of each record's
// "ACAS" items; each item is counted once, under the record it belongs to. Either total may be
// null. 1 when the worker has a "DC" record in that month, 0 when not, -1 when mtele or tele_rv
// cannot be opened (shown).
int fnTotaleACASMese(int azienda, const char* recordLavoratore, int mese, int anno,
                     char* primoTotale, char* secondoTotale);

}  // namespace kal::filing

#pragma once
// The worker's items "NC" of tele_rv that belong to the M7XX class of DM10 codes: their total for
// one declaration record (year, month, position, worker, progressive and tele_r index).
// Item layout: kind "NC" at 0, month 2, year 4, position 6, worker code 16, integers 32, 34 and
// 36; code at 161; amount at 176 (7-byte decimal).

namespace kal::filing {

// Adds to `totale` the amounts of the matching "NC" items whose code is "M7XX" or "M7" and two
// digits from 01 to 99. 1 when one was found, 0 none, -1 when tele_rv cannot be opened (shown).
int fnTotaleVociTeleRV_NC(int azienda, int anno, int mese, const char* posizione,
                          const char* lavoratore, int progressivo, int indice, char* totale);

}  // namespace kal::filing

#pragma once
// Whether, and for how much, a worker's coded items "KC" of tele_rv of a month carry an exemption
// code for a month of reference: the evidence that an exemption of an earlier month was already
// declared. Item layout: key "KC", month 2, year 4, position 6, worker code 16, integers 32 and
// 34; code 454; month and year of reference 231 and 270; amount 147 (7-byte decimal). And the
// total of a worker's exemption recovery items "OC" of a month.

namespace kal::filing {

// Walks the company's "KC" items of (anno, mese), of the position and worker when given (null:
// any), whose integers are `primo` and `secondo` (-1: any), code `codice` (4 characters) and,
// when `meseRiferimento` is positive, reference month and year (meseRiferimento,
// annoRiferimento). With `totale` the amounts of all matches are added to it, without one the
// walk stops at the first. 1 when one matched, 0 none, -1 when tele_rv cannot be opened (shown).
int fnTotaleVociTeleRV(int azienda, int anno, int mese, const char* posizione,
                       const char* lavoratore, int primo, int secondo, const char* codice,
                       int meseRiferimento, int annoRiferimento, char* totale);

// The worker's recovery items ("OC" records of tele_rv of the year and month, worker code 16 and
// progressive 32, codes "L700" to "L709" at 183, amount at 187) totalled into `totale`. A tele_rv
// that cannot be opened is shown and gives zero.
void sbTotaleRecuperiEsonero(int azienda, int anno, int mese, const char* lavoratore,
                             int progressivo, char* totale);

}  // namespace kal::filing

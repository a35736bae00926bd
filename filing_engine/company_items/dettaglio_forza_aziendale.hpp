#pragma once
// The detail of the company's average workforce ("forza aziendale") of a month and INPS position:
// which workers of the month's declaration count and why the others do not, one line per worker
// in the caller's work archive, and the two totals (workers counted in full, and the sum of the
// part-time and intermittent percentages in workers).

namespace kal::filing {

// Writes one detail line per worker of the declaration of `anno`/`mese` and the 10-character
// position `posizioneInps` into the work archive `archivioLavoro`: worker code (0), surname (16),
// first name (46) and the explanation (66). `modo` 0 gives the short detail (included or not in
// force). 0 done; 1 when writing a line failed (the walk stops there); -1 when the declaration
// archive does not open.
int fnDettaglioNumLav_ForzaAziendale_Elabora(const char* archivioLavoro, int azienda, int anno,
                                             int mese, const char* posizioneInps, int modo);

// The totals of the same workers as 7-byte decimals: `totale` the workers counted in full,
// `totaleParziale` the part-time and intermittent percentages as workers (below 1 raised to 1,
// else rounded to the unit). 1 when at least one worker was counted; else 0 (the totals 0).
int fnDettaglioNumLav_ForzaAziendale_CalcolaTotali(int azienda, int anno, int mese,
                                                   const char* posizioneInps, char* totale,
                                                   char* totaleParziale);

}  // namespace kal::filing

#pragma once
// The worker's tele_p and tele_s records carried into the previous-month set of the current
// declaration: copied from the reference month's own declaration ("PC", letter + 'C'), or taken
// over from an earlier declaration that already carries the same month ("PP", letter + 'P').
// The copies get the current declaration's month and year and the tele_r progressive (34) of the
// "RP" record they belong to; the records they come from stay in place.

namespace kal::filing {

// Copies the "PC" tele_p record of `mese`/`anno` (the position, worker code and progressive of
// the current mtele record `mtele`, tele_r progressive 1) as "PP" of the current month with
// `progressivoR` at 34. 0 done, also when there is no such record; 1 when tele_p cannot be opened
// ("Errore <%d> in apertura archivio: tele_p"), the blank record cannot be built or the write
// fails (shown).
int fnCopiaTelePMesePrecedente(const char* parametri, const char* mtele, int mese, int anno,
                               int progressivoR);

// Rewrites the tele_p record 'P' + the second letter of `trovatoRP` under the key of `trovatoRP`
// (month, year, position, worker, progressives at 32 and 34) with the month, year and both
// progressives of `recordRP`. 0 done or nothing to re-key; 1 on an open or write failure (shown).
int fnRichiaveTeleP(int azienda, const char* trovatoRP, const char* recordRP);

// Copies every tele_s record of type letter `lettera` + 'C' of `mese`/`anno`, with the position
// and worker code of `mtele` (all progressives), as `lettera` + 'P' of the current month with
// `progressivoR` at 34. A failed write (shown) ends the copy. 0 done; 1 when tele_s cannot be
// opened ("Errore <%d> in apertura archivio: tele_s").
int fnCopiaTeleSMesePrecedente(int azienda, const char* mtele, char lettera, int mese, int anno,
                               int progressivoR);

// Rewrites every tele_s record of type letter `lettera` + the second letter of `trovatoRP` whose
// key (month, year, position, worker, progressives at 32 and 34) is that of `trovatoRP` with the
// month, year and both progressives of `recordRP`. A failed write (shown) ends the copy. 0 done;
// 1 when tele_s cannot be opened ("Errore <%d> in apertura archivio: tele_s").
int fnRichiaveTeleS(int azienda, char lettera, const char* trovatoRP, const char* recordRP);

}  // namespace kal::filing

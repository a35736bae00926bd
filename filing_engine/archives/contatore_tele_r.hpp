#pragma once
// The counter (36) of a worker's tele_r record among the records of the same key: the CIG weeks
// of an earlier month ("C" records) are counted one per reference month, the home-work weeks ("E"
// records) one per week number.

namespace kal::filing {

// The counter to give `record` (a tele_r record whose type, month, year, INPS position, worker
// code and progressives 32 and 34 are set): for a "C" record the counter of the stored record of
// the same key with the same reference year (93) and month (95), for an "E" record that of the
// stored record with week number `settimana` (110), else one more than the highest counter found
// (1 when there is none). -1 when tele_r cannot be opened ("Errore <%d> in apertura archivio:
// tele_r" shown).
int fnProssimoContatoreTeleR(const char* parametri, const char* record, int settimana);

}  // namespace kal::filing

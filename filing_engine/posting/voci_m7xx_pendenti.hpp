#pragma once
// The pending renewal items of the month: the "NC" items of tele_rv whose code is "$" and the
// renewal count in three digits, as the posting engine keeps them until the company's end.
// Item layout: key kind "NC" 0, month 2, year 4, position 6, worker code 16, integers 32, 34 and
// 36 (progressive); code 161, amount 176 (7-byte decimal).

namespace kal::filing {

// Adds to `totale` (7-byte decimal) the amounts of the worker's pending items of the run's month
// (and INPS position filter when set) with integers `primo` (32) and `secondo` (34). 1 when one
// was found, 0 none, -1 when tele_rv cannot be opened (shown).
int fnSommaVociM7XXPendenti(const char* parametri, const char* lavoratore, int primo, int secondo,
                            char* totale);

// Converts the pending items of the run's month into their final codes: a count n from 1 to 8
// becomes "M70n" in the same record; a larger count is split into n / 9 items "M709" of amount
// A / n x 9 and, for the remainder r, one item "M70r" with the rest, and the pending item is
// deleted; a count of 0 is deleted. 0 done, 1 failure (shown).
int fnM7XX_ConvertiVociPendenti(const char* parametri);

// Removes the run month's final renewal items "M701"-"M799" (within the INPS position filter
// when set) that declare nothing: no amount, base, days or hours. Postings of one renewal
// count that cancel each other out leave such an item, which the file would declare as an empty
// debit row. An item carrying any figure is kept. A deletion that fails is shown ("Errore <%d> in
// cancellazione archivio: %s") and ends the work; an archive that cannot be opened is left.
void sbPuliziaTeleRvM7(const char* parametri);

}  // namespace kal::filing

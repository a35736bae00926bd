#pragma once
// Days and weeks of the declaration: the day index of a month inside the history window (the
// 2,232 days from the first day of the month after the declaration month, as many years earlier
// as the run's history depth) and the UniEmens week number of a date (weeks run Sunday to
// Saturday; week 1 is the one that holds 1 January).

namespace kal::filing {

// Days from the first day of the history window to the first day of (mese, anno); -1 when that
// month lies before the window. Adding the day of the month gives the day's 1-based index.
int fnGiorniDaInizioPeriodo(const char* parametri, int mese, int anno);

// The week number of the stored date `data` within its own year (1 to 54); 0 for no date.
int fnProgressivoSettimana(const char* data);

}  // namespace kal::filing

#pragma once
// The total of the company's "QV" items of tele_da for the period and INPS position of a company
// declaration.

namespace kal::filing {

// Sets `totale` (7-byte decimal) to the sum of the amounts at 125 of the tele_da "QV" records of
// the month, year and position of `recordDenuncia` (the company-declaration record: month at 2,
// year at 4, position at 6), leaving out the records marked "X" at 246 when `tralasciaMarcate` is
// non-zero. `recordAzienda` gives the company (code at 1). 0 done; -1 when tele_da cannot be opened
// ("Errore <%d> in apertura archivio: %s"). The first argument is not read.
int fnTotaleVociQV(const char* nonUsato, const char* recordAzienda, const char* recordDenuncia,
                   char* totale, int tralasciaMarcate);

}  // namespace kal::filing

#pragma once
// Single items of the declaration: the halving of the severance-pay contributions granted to the
// employee from July 2013, and the mobility contribution of a position shared among its workers.

#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// 1 when the employee's supplementary master record (`supplementare`) holds 'S' at 304, the run's
// period is July 2013 or later, and the grant is open-ended (month 305 and year 307 both 0) or
// the period is not after its month and year; else 0.
int fnIsFlagAttivoDaLuglio2013(const char* parametri, const char* supplementare);

// The shares of the mobility contribution `totale` among `lavoratori` workers, in their order:
// the total (taken as positive) divided by the count and rounded to the run's currency for each
// worker but the last, who gets what is left, so that the shares add up to the total. Empty for
// no workers.
std::vector<core::Dec> sbQuoteMobilita(core::Dec totale, int lavoratori);

// The mobility contribution of the declaration month for the INPS position of the run (number at
// 15 of the parameter record) of company `azienda` (number at 1 of its payroll record). Walks the
// position's instalments in "/usr/pag/base/inpsmob" up to the declaration month: an instalment of
// the month is taken, one of an earlier month only when no other declaration has taken it yet;
// each taken instalment is marked with the declaration's month and rewritten, and the amounts are
// totalled. The code is the arrears code at 290 of record 1 of "/usr/pag/base/tabe" when a code
// was already chosen or the instalment refers to another month than the one that owes it;
// otherwise "G800" when the position's amount at 66 is not positive, else the table's code at
// 294. The total is spread over the position's workers of "/usr/pag/<company>/inpsmobd" with an
// amount (`sbQuoteMobilita`) and each share is posted for that worker: the worker key of
// `lavoratore` (the company's declaration record) with the worker's code; the work integers of
// the parameter record (employee at 109, and from his employee record of the year, when it is
// read, 233 and 235 at 11 and 13 and the INPS position number 1399 at 15) are his for the
// posting and restored afterwards. The number of
// postings made; -1 when an archive cannot be opened ("Errore <%d> in apertura archivio: %s") or
// an instalment cannot be rewritten ("Errore <%d> in scrittura archivio: %s"), which ends the
// walk before anything is posted.
int fnContributoMobilita(char* parametri, const char* lavoratore, const char* azienda);

}  // namespace kal::filing

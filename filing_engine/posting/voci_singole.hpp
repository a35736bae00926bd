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

}  // namespace kal::filing

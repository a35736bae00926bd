#pragma once
// The run's currency rounding of an amount: the payroll's rounding in the currency of the company
// in work (euro or lire, as the run state holds it).

#include "platform/core/decimale.hpp"

namespace kal::filing {

// `valore` rounded by the payroll's rounding mode `modo` (0: to the currency's unit).
core::Dec arrotondatoValuta(core::Dec valore, int modo = 0);

}  // namespace kal::filing

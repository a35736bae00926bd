#pragma once
// Two deductible charges of the year, each with its own limit in the deduction table's "O"
// record, the second limit capping their sum as well.

#include "platform/core/decimale.hpp"

namespace kal::labor {

// (first amount, second amount, the table's "O" record, result out, selector): the share of the
// first (selector 0) or of the second charge (1) that the limits admit; 0 when the selected
// amount is 0. Alone, an amount is taken up to its own limit; together, each up to its limit and
// the first cut so that both stay within the second limit.
void sbImportoConLimiteCondiviso(const char* primo, const char* secondo, const char* detraz,
                                 char* risultato, int selettore);

}  // namespace kal::labor

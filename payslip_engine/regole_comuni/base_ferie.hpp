#pragma once
// The holiday-pay base of a contract: a contract may fix, up to a month, the level pay on which
// the holiday items of a selector (1, 2, 4, 8) are valued, and may leave some header pay items
// out of the base of a selector, in its own pay items or in those of the company's contract.
//
// Routines of ferie/base_ferie that stages below the holidays and the holiday ledger apply too, so
// they sit here, in the folder of the rules the stages share, where every stage that uses them can
// see them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the payslip's month qualifies for a pay item by its month step, month and year (the
// item's three 2-byte integer fields), else 0.
int fnMeseBaseFerie(const char* busta, const char* voce, const pds::Campo& passo,
                    const pds::Campo& mese, const pds::Campo& anno);

}  // namespace kal::payslip

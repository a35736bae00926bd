#pragma once
// The base a 2022 contribution-rate recovery reads off one payslip of an employee's walk, and the
// payslip whose data go with it.

#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// A base or additional payslip ('A', 'B') gives its contribution base and is its own reference; a
// termination payslip ('C', 'I', 'L') gives its termination amount and refers to the employee's
// base payslip, copied into `bustaBase` (a payslip record's length). False for any other kind, a
// zero base, or a termination payslip whose base payslip is not found: the payslip is skipped.
bool fnBaseBustaRecupero2022(int azienda, const char* busta, std::vector<char>& bustaBase,
                             core::Dec& base, const char*& riferimento);

}  // namespace kal::filing

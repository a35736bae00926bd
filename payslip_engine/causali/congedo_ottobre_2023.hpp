#pragma once
// The October 2023 payslip settles the difference between 30 % and 80 % of pay for the parental
// leave of January to June 2023: at the immission the leave periods are collected per child into
// the work archive busres30 and limited to 30 days per child.
//
// Routines of eventi/congedo_ottobre_2023 that apply the rules of the pay items, so they sit in its
// folder, above the rules they call.

#include <cstdint>
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The immission's step: 0 done (also for any payslip but October 2023's), 1 stopped (the message
// names the routine that is missing).
int fnCongediOttobre2023Immissione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

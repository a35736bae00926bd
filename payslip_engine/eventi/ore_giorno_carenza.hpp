#pragma once
// The hours that one sickness waiting day is worth for the employee of the payslip.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The hours of a waiting day into `oreGiorno`: the master's daily hours; for a part-timer with
// monthly hours of his own, five sixths of them when the calendar of the payslip's period has
// working Saturdays (his week is spread over six days), all of them when it has none.
void sbOreGiornoCarenzaPartTime(CalcoloBustaContext* ctx, core::Dec& oreGiorno);

}  // namespace kal::payslip

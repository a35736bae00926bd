#pragma once
// The days of the month an entertainment worker's payslip declares to the fund. The payslip's
// attendance valuation counts them into its new-adjustment data; a company that keeps no
// attendance has no valuation, and there the payslip's calendar gives them.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The days of the payslip `busta` of company `azienda`: the attendance valuation's count of the
// new-adjustment data `nuovoConguaglio` when the company keeps attendance; otherwise, for a
// payslip of kind 'B', the paid days of its calendar (48) in whole days, and none for an
// additional payslip, whose days are the base payslip's.
core::Dec fnGiorniMeseSpettacoloBusta(int azienda, const char* busta, const char* nuovoConguaglio);

}  // namespace kal::filing

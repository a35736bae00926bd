#pragma once
// The totals of the employee's payslips of the year that are not yet carried onto the numeric
// sheet: their deduction days, their IRPEF bonus paid and an amount of their other data.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// Walks the employee's payslips of kinds "AB" of the payslip's year up to the payslip's month,
// kind and number (`limite` is the walk's bound value). Base payslips and additional payslips
// taken as base ('N') count; one already carried onto the numeric sheet adds nothing. Each total
// given is cleared first and receives the days (payslip 10), the "BONIRP" items paid and the
// other data's amount at 1700. The walk's result.
int fnScorriBusteAnnoDipendente(const char* busta, core::Dec* bonus, int* giorni,
                                core::Dec* altriDati, int limite);

}  // namespace kal::payslip

#pragma once
// The check of a termination when the end-of-employment mark of the payslip header changes.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The termination date on the payslip checked as the end-of-employment field leaves it: against
// the hiring date and the payslip's period, against later payslips and the month's sickness and
// injury statements. `segnoConguaglio` is the context's tax-adjustment mark (blanked when the
// date is withdrawn), `dataPrecedente` the termination date the field held before (0 none),
// `altriDati` the payslip's other data. 0 accepted; non-zero refused (told), which stops the
// end-of-employment check.
int fnControlloCessazione(CalcoloBustaContext* ctx, char* segnoConguaglio, int32_t dataPrecedente,
                          char* altriDati);

}  // namespace kal::payslip

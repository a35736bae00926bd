#pragma once
// The days of a suspended worker's month spent on leave of absence, kept in the payslip's
// new-adjustment data: those days do not count towards the end-of-employment contribution.

#include <cstdint>

namespace kal::payslip {

// On a base payslip whose employment covers at least 15 days of the period month (from the
// master's hiring date to the termination date `dataCessazione`, a day number, 0 none): counts
// the leave days that fall in the payslip's period (1969 to 1973) and stores them in the
// new-adjustment record (150). For a leave of kind 'B', 'C', 'E' or 'S' (payslip 1553) they are
// the days of the payslip's leave period (1554 to 1568); for any other kind, in a company that
// keeps its attendance, the days of the attendance sheet that carry a leave event, otherwise
// none. A payslip outside those conditions is left as it was.
void sbVerificaPeriodoAspettativaMese(const char* ditta, const char* anagrafica,
                                      int32_t dataCessazione, const char* busta,
                                      char* nuovoConguaglio, int meseRiferimento,
                                      int annoRiferimento);

}  // namespace kal::payslip

#pragma once
// The attendance sheet of the month brought into the payslip: the import walks the employee's
// days in "pres", counts worked days, Saturdays, Sundays and the days the payslip does not cover,
// takes the end of employment entered in the sheet, and fills the month's event table of the
// context (one entry per event slot of a day, with the pay item the event produces and its
// quantity); the attendance-driven preparation then sets the payslip's day quantities from it.
// When the sheet is missing or does not cover the payslip, the employee is handed to the
// attendance program (host command) instead of guessing.
//
// The attendance-driven preparation of the payslip runs the import and counts the month's working
// days for the family allowance, so it sits with the payslip's operations, above both.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The attendance-driven preparation of the payslip: the import, then the day quantities. The
// import's answer when below 1 (0 stop, -99 the sheet is being computed again), else 1.
int sbGestionePresenzeBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                            char* datiBusteCE);

}  // namespace kal::payslip

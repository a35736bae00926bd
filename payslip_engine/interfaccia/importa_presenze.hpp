#pragma once
// The attendance sheet of the month brought into the payslip: the import walks the employee's
// days in "pres", counts worked days, Saturdays, Sundays and the days the payslip does not cover,
// takes the end of employment entered in the sheet, and fills the month's event table of the
// context (one entry per event slot of a day, with the pay item the event produces and its
// quantity); the attendance-driven preparation then sets the payslip's day quantities from it.
// When the sheet is missing or does not cover the payslip, the employee is handed to the
// attendance program (host command) instead of guessing.
//
// The import hands the employee to the attendance program, whose host command computes the payslip
// again and imports the sheet once more: the import and the payslip's operations call each other,
// so the import sits in their folder.

#include <cstdint>
#include <vector>
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The import of the context month's sheet. `conteggio` comes back 0, `giorniConteggiati` the days
// of the period that are not Sundays without hours; `fineRapporto` (the caller sets it blank)
// becomes 'S' when the sheet ends the employment inside the period; `calendario` receives the
// employee's calendar record of the year and `oreGiornaliere` the timetable's daily hours. Mode 1
// also sets the payslip's day quantities. 1 done; 0 refused or failed (the message was shown);
// any other value is the host's answer to the attendance command when the sheet had to be
// computed again.
int fnImportaPresenzeInBusta(CalcoloBustaContext* ctx, int* conteggio, int* giorniConteggiati,
                             char* fineRapporto, char* calendario, int modo,
                             core::Dec* oreGiornaliere, char* altriDati, char* datiSBuste,
                             char* datiBusteCE);

}  // namespace kal::payslip

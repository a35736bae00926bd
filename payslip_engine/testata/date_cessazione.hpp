#pragma once
// The checks of the date on which an employment ends (dismissal, or death of the employee) as it
// is entered on a payslip: against the hiring date and the payslip's period, against later
// payslips and against the sickness and injury statements of the month.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when a base or additional payslip of the employee lies after the termination month and
// before the payslip's month; 0 otherwise, also when "buste" cannot be opened (shown).
int fnEsistonoBusteDopoLicenziamento(CalcoloBustaContext* ctx);
// Kinds 2 (sickness) and 3 (injury): 1 when a statement of the month covers the termination
// date. Kinds 0 and 1: 2 when the payslip's statement flag is 'S', unless statements of the month
// exist and none is confirmed (0). 0 when the archive cannot be opened (shown).
int fnProspettoMalattiaInfortunioMese(CalcoloBustaContext* ctx, char* record, int tipo);

}  // namespace kal::payslip

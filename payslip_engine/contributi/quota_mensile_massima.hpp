#pragma once
// The monthly maximum of the employee's contribution relief on the main base payslip: the lower
// of the relief's yearly maximum spread over twelve months (re-proportioned for a part-time
// employee) and the relief rate on the month's bases of all the employee's payslips.

namespace kal::payslip {

struct CalcoloBustaContext;

// The contribution bases (677) of the employee's other payslips of the payslip's year and month
// into `totale` (a 7-byte decimal): every kind but the base payslips and the additional payslips
// paid alone. A payslip archive that cannot be opened is told and leaves the total at zero.
void sbTotaleImponibileBusteAggiuntive(CalcoloBustaContext* ctx, char* totale);

// Writes the monthly maximum into the payslip (zero on any payslip but the main base payslip, or
// without a relief rate).
void sbCalcolaQuotaMensileMassima(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

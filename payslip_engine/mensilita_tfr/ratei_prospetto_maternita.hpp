#pragma once
// The shares of the 13th and 14th month pays that the INPS sickness and maternity indemnity
// already covers: worked out from the month's statements, grossed up, and added to the payslip's
// other-data totals of the additional months' accruals to deduct, which the additional pays read.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds the month's statements' covered accruals to the other-data totals (13th and 14th); every
// step goes to the calculation log (fields 353 and 354). Nothing for an excluded employee, a
// building-fund payslip or a payslip without statements.
void sbRateiDetrazioneProspettoMaternita(CalcoloBustaContext* ctx, const char* ditta,
                                         const char* anagrafica, const char* busta,
                                         char* altriDati);

}  // namespace kal::payslip

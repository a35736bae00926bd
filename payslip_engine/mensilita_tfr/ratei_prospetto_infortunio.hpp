#pragma once
// The share of the 13th and 14th pay that the insurer's indemnity of the payslip's injury
// statements already covers: worked out statement by statement, brought back from the grossed-up
// level, and added to the payslip's other-data totals of the accruals to deduct, which the
// additional pays then take off.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds the covered accruals of the payslip's injury statements to the other-data totals of the
// 13th and 14th pay (`altriDati`); every step goes to the calculation log (fields 353 and 354).
// Nothing for an excluded employee, a cooperative member paid from the numeric sheet, an employee
// without an injury table that deducts the accruals, a building-fund payslip or a payslip without
// injury statements.
void sbRateiProspettiInfortunio(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                const char* busta, char* altriDati);

}  // namespace kal::payslip

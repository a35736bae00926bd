#pragma once
// The monthly severance quota paid with the pay (until 30 June 2018): the quota of the payslip
// becomes the row QUIRCO when it is paid in the month, or is kept as deferred; the deferred
// quotas of earlier months that fall due come back as the row QUIRFI.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the employee's option applies to the payslip's month.
int fnQuIRApplicabile(const CalcoloBustaContext* ctx);
// Adds to `accumulatore` (a 7-byte decimal) the deferred quotas of the employee's payslips 'A'
// and 'B' of the month that belong to the payslip's employment relation (same hiring date).
void sbSommaQuIRMese(CalcoloBustaContext* ctx, int mese, int anno, char* accumulatore, int flag);
// The payslip's quota rows and figures; 0.
int sbCalcolaQuIR(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The unit value of the ASSIND row: the contractual monthly hours (or days) as a percentage of the
// working hours (or days) of the month by the employee's calendar.

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the 7-byte `risultato` and, when the payslip's contract record can be read, sets it to
// the percentage of row n's unit: hourly, the monthly hours (the part-timer's own, otherwise the
// contract's) over the month's working hours; daily, the contract's monthly days over the month's
// working days; other units, and a month without working time, keep 0. Three decimals.
void sbValoreUnitarioASSIND(CalcoloBustaContext* ctx, int n, char* risultato);

}  // namespace kal::payslip

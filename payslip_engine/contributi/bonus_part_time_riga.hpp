#pragma once
// The subsidised part-time bonus of the month: the employer's IVS contribution on the part of a
// full-time pay that the worker no longer works, paid to him as the BONUSP item.

namespace kal::payslip {

struct CalcoloBustaContext;

// Values row n (BONUSP) on the reference pay of the month: the pay (the employee's reference pay,
// else the payslip's monthly pay) in proportion to the days up to a termination or the end of the
// period within the month, taken at the share of the full time not worked and at the employer's
// IVS rate, rounded to the currency; a zero amount removes the row. A building worker's pay,
// raised by the fund's percentage, is not valued: the row is left and the fact reported.
void sbCalcolaBonusPartTime(CalcoloBustaContext* ctx, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* conguaglio,
                            int n);

}  // namespace kal::payslip

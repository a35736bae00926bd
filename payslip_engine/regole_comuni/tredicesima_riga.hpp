#pragma once
// The 13th-pay amount of the seniority increments carried by a 13th-pay row (TREDI, TREDIP,
// ANTTRE): the part of the row that the 2018-2021 relief keeps out of the TFR base.
//
// Routines of mensilita_tfr/tredicesima_riga that stages below the additional monthly pays and TFR
// apply too, so they sit here, in the folder of the rules the stages share, where every stage that
// uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The amount (7-byte decimal, into `importo`) of the seniority increments (payslip 143, at the
// row's fourth pay-base column when that is not 100) over the row's quantity: the monthly
// increments turned into the 13th's month by the contract's hours of the 13th when the pay
// accrues by months, then divided by the days, the hours or 12 by the row's unit. 0 with the
// amount cleared when the quantity is not positive.
int fnValorizzaTredicesima(CalcoloBustaContext* ctx, int n, char* importo);

}  // namespace kal::payslip

#pragma once
// The 13th-pay amount of the seniority increments carried by a 13th-pay row (TREDI, TREDIP,
// ANTTRE): the part of the row that the 2018-2021 relief keeps out of the TFR base.

namespace kal::payslip {

struct CalcoloBustaContext;

// The amount (7-byte decimal, into `importo`) of the seniority increments (payslip 143, at the
// row's fourth pay-base column when that is not 100) over the row's quantity: the monthly
// increments turned into the 13th's month by the contract's hours of the 13th when the pay
// accrues by months, then divided by the days, the hours or 12 by the row's unit. 0 with the
// amount cleared when the quantity is not positive.
int fnValorizzaTredicesima(CalcoloBustaContext* ctx, int n, char* importo);

// The TFR part of the 13th month paid by row n (TREDI, TREDIP, TREDIG, TREDIH, TREDIM) on a
// payslip that accrues TFR by its days, the December payslip that pays the 13th or the leaver's
// termination payslip with the 13th accrued in the year: the year's pay that TFR accrues on holds
// the 13th month, and the month's TFR base of fixed elements holds only the month. Added to the
// payslip's TFR base (whole or at the row's TFR percentage, less the seniority increments' share
// the 2018-2021 relief keeps out), logged; nothing for another row, for a payslip without TFR
// days (the pay items' own rule adds it there) or for an employee not paid by the month, the day
// or the hour.
void sbImponibileTFRTredicesimaPagata(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip

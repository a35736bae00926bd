#pragma once
// The 13th-pay amount of the seniority increments carried by a 13th-pay row (TREDI, TREDIP,
// ANTTRE): the part of the row that the 2018-2021 relief keeps out of the TFR base.
//
// Routines of mensilita_tfr/tredicesima_riga that stages below the additional monthly pays and TFR
// apply too, so they sit here, in the pay items's folder, where every stage that uses them can see
// them.

namespace kal::payslip {

struct CalcoloBustaContext;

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

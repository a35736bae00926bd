#pragma once
// The month's overtime, surcharge and additional hours carried from the attendance into the
// payslip: each entry of the month's event table with an overtime code is priced by the record of
// the section "Straordinario e maggiorazioni" of the employee's contract table for its day class,
// split into the contract's bands with their pay items, checked against the weekly and annual
// limits, and the hours gathered by item become pay-item rows.

namespace kal::payslip {

struct CalcoloBustaContext;

// The transfer stopped (told): the payslip is not computed.
inline constexpr int STRAORDINARI_INTERROTTI = -2;

// The overtime rows of the month from row `*righe` on; `*righe` grows with each row written.
// 0 done; -1 when the employee has no overtime code (told, no rows);
// STRAORDINARI_INTERROTTI when converted hours find no accrued-rest item or row (told).
int sbRiportaStraordinariMaggiorazioni(CalcoloBustaContext* ctx, int* righe);

}  // namespace kal::payslip

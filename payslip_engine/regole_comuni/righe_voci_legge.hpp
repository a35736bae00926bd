#pragma once
// Helpers on the 40 pay-item rows that the statutory items share: rows set by personalisation,
// sign or item code, rows removed while they are not locked, searches, the log field of the
// care-leave rows, the detaxed-pay test, the host actions 38 to 40 and the check for base
// payslips of the month.
//
// Routines of causali/righe_voci_legge that stages below the pay items apply too, so they sit here,
// in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The calculation-log field of a care-leave row (by its place among the rows of its kind); -1.
int fnIndiceCausaleHandicap(const CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip

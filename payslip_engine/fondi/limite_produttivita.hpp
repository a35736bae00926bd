#pragma once
// The yearly limit raised for the productivity pay: 3,000.00 more, or 4,000.00 with the raised
// limit of the master, for an employee the productivity limit applies to, in a year whose
// payslips carry a productivity amount paid into a fund.

namespace kal::payslip {

struct CalcoloBustaContext;

// `limite` (7-byte decimal) := `base` plus the raise. `modo` 0 reads the productivity amount
// the assistance funds reversed (new-adjustment ASSPRE reversal), 1 the productivity bonus paid
// into the pension fund (PRVPRE); the payslip in work first, then, when it has none, the year's
// payslips up to it not yet on the numeric card. Without a productivity amount the limit is the
// base. Always 0.
int fnLimiteProduttivita(CalcoloBustaContext* ctx, const char* busta, int modo, const char* base,
                         char* limite);

}  // namespace kal::payslip

#pragma once
// The conventional minimum wage as the payslip's contribution base: the INPS bases take the
// month's conventional minimum, its contribution is charged at the employee's rate, and the
// sector contribution rows are computed on it.

namespace kal::payslip {

struct CalcoloBustaContext;

// When the context holds a conventional minimum and the payslip does not refuse it (224 "S"):
// the bases take the minimum (677 rounded to the whole unit, 684 unrounded; 698, 1202 and a
// positive 670 the rounded one), 705 its contribution at the employee's rate less its reduction,
// from 2013 the new adjustment's 99 its share at the qualification's further rate, and the sector
// rows of `altriDati` follow. 1 when applied, 0 when no minimum applies.
int fnMinimaleConvenzionaleBusta(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip

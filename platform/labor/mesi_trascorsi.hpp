#pragma once
// The number of calendar months a period spans, as the payroll services count them.

namespace kal::labor::svc5 {

// The months from month `daMese` of `daAnno` to month `aMese` of `aAnno`, both months counted:
// March to June of one year is 4, a month to itself 1. 0 when the end comes before the start.
int fnMesiTrascorsiW32(int daAnno, int daMese, int aAnno, int aMese);

}  // namespace kal::labor::svc5

#pragma once
// The social-security base of the month as it would stand with the fixed pay worked down to the
// time paid: the four fixed elements and the fixed rows re-proportioned by the employee's pay
// basis, plus what every other row brings by its subjection class. The payslip is not changed.

namespace kal::payslip {

struct CalcoloBustaContext;

// The share of row n that a subjection class with a quota brings to the base: mode 1 half of
// `importo` (rounded to whole units), mode 2 what `importo` exceeds the row's
// limit per unit times its quantity (nothing below it). Adds the share to the 7-byte `base`;
// any other mode adds nothing.
void sbQuotaImponibileCausale(CalcoloBustaContext* ctx, int n, int modo, const char* importo,
                              char* base);

// The re-proportioned base into the 7-byte `risultato`, rounded to the currency unit.
void sbImponibileRiproporzionatoBusta(CalcoloBustaContext* ctx, char* risultato);

}  // namespace kal::payslip

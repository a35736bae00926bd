#pragma once
// The hourly quota of the 13th or 14th month pay that a wage-supplement hour carries when the
// company has the additional pays enter the supplement's hourly pay: the pay's fixed elements
// over the months of its accrual year, over the hours of those months.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hourly quota of pay `tipo` (0 the 13th, 1 the 14th) into `risultato` (7-byte decimal): the
// months of the accrual year (those already accrued and those left to its last month, or to the
// end of the employment, at most 12), the pay's quota of the fixed elements over those months,
// divided by the months' share of `oreAnnue`, to the currency unit; logged under field
// `campoLog`. Kinds 2 and 3 write nothing.
void fnQuotaOrariaMensilitaAggiuntiva(CalcoloBustaContext* ctx, int tipo, char* altriDati,
                                      char* risultato, int oreAnnue, int campoLog);

}  // namespace kal::payslip

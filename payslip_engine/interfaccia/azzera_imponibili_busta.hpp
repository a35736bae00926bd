#pragma once
// The reset of a payslip that is not calculated: its totals and taxable bases cleared, the
// employee deductions of the month with them, and the social-security base taken again from
// the rounded pay subject to contributions.

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the payslip's gross total (656) and the amount at 517 with their log, the TFR base
// (663) and the IRPEF base (838) in the log, the bases at 538, 908 (Cassa Edile) and 670, the
// month's deductions (field group 1 and the SBuste record), the new-adjustment 1923, the
// payslip's 2073, 859 and 1597 and the SBuste 859, 925 and 932; rounds 677 to the currency and
// copies it into the INPS base (698) in the log; then works the social-security base out again.
void sbAzzeraImponibiliBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// What a valued wage-supplement (CIG) row does to the payslip: its amount, the payslip's CIG
// totals, the hours and amount it leaves on the payslip's link to its event, the question on the
// TFR of a CIGS period at zero hours at the end of the employment, and the rows that the 2020
// emergency events had generated.
//
// Routines of cig/causale_cig that apply the rules of the additional monthly pays and TFR, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Row n of a CIG item (CIGOR, CIGST, CIGOS, CIGSS, CIGDE, CIGFI, CGSFI, CGDFI, ASSCI): valued,
// added to the payslip's CIG totals and written on the payslip's link to its event. A row whose
// development stops the payslip is left as it is, and the context's wage-supplement state says so.
void sbCausaleCIG(CalcoloBustaContext* ctx, char* altriDati, int n);
// Row n of a solidarity-contract item: SOLID1 to SOLID3 valued as a CIG row of slot 1 to 3 of
// the payslip's RBuste record; SOLFIG is valued only through its wage-supplement development,
// which may stop the payslip as for a CIG row.
void sbCausaleSolidarieta(CalcoloBustaContext* ctx, char* altriDati, int n);

}  // namespace kal::payslip

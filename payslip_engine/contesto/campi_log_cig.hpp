#pragma once
// The calculation-log field under which the steps of a wage-supplement (CIG) or solidarity row are
// filed: one field per item of each kind, told apart by the sixth character of the row's
// personalisation.

namespace kal::payslip {

struct CalcoloBustaContext;

// The log field of a CIG row n (CIGOR, CIGST, CIGSS, CIGOS, CIGDE, CIGFI, CGSFI, CGDFI with their
// sixth character); 0 for any other row.
int fnCampoLogCausaleCig(const CalcoloBustaContext* ctx, int n);
// The log field of a solidarity row n: 82, 83, 84 for SOLID1 to SOLID3; 0 for any other row.
int fnCampoLogCausaleSolidarieta(const CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip

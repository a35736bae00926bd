#pragma once
// The annual rests of the building workers' fund: under the fund's new contributions calculation
// the item is computed by the fund's own step, so no automatic source may add it as well.

namespace kal::payslip {

// 1 when the pay-item definition (a "/usr/pag/base/causa" record) is an annual-rest item: one
// without a personalisation whose description (its first 30 characters, in capitals) says
// "RIPOSI ANNUI", or a percentage item ('P') whose formula is 4.95% of the item base "I3".
int fnIsCausaleRiposiAnnui(const char* definizione);

}  // namespace kal::payslip

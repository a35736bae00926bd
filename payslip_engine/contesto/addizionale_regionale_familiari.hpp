#pragma once
// The employee's side of the regional surcharge rules that depend on the worker and the family
// (the rules themselves are the labour library's, platform/labor/addizionale_regionale_familiari):
// the employee's family as his master gives it, and the age test of the young worker who moved
// region.

#include "platform/labor/addizionale_regionale_familiari.hpp"

namespace kal::payslip {

// The employee's family-deductions choice, family year and number from his master, failures of
// the family archive shown in this engine's error box.
labor::FamigliaAddReg fnFamigliaAddReg(const char* anagrafica);

// 1 when the worker's two region codes differ and he is under 45 on 31 December of `anno`.
int fnEtaSotto45(const char* anagrafica, int anno);

}  // namespace kal::payslip

#pragma once
// Whether the employee's contribution relief applies to the payslip's month: the company
// declares reliefs, the employee has one, and the relief of the employee's code is in force in
// that month (a relief without a code, without a record or without its validity always applies).

namespace kal::payslip {

// 1 applies, 0 not. `opzione`, when given, must be 'S' as well.
int fnSgravioApplicabile(const char* ditta, const char* anagrafica, const char* busta,
                         const char* opzione);

}  // namespace kal::payslip

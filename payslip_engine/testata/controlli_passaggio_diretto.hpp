#pragma once
// The checks of a payslip for a worker moved between two companies by direct transfer: a payslip
// of the month already made in the company he came from, and a termination on a payslip of a
// worker transferred away.

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 to go on; after the question about the payslip already made in the other company, the
// user's answer (non-zero = no).
int fnControlloBustaPrimaPassaggioDiretto(CalcoloBustaContext* ctx, const char* busta,
                                          const char* ditta);
// 1 when the payslip would end the employment, with its tax adjustment, of a worker transferred
// to another company (with `modo` 1 the message is shown first), else 0.
int fnAvvisoPassaggioDiretto(const char* anagrafica, const char* busta, int modo);

}  // namespace kal::payslip

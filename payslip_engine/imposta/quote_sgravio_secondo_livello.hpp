#pragma once
// The worker's and the employer's contribution quotas on the second-level pay subject to the
// contribution relief, month by month up to the yearly ceiling of relief-subject pay the
// employee's master sets.

namespace kal::payslip {

struct CalcoloBustaContext;

// The quotas of `annoScansione` for the payslip's other data `altriDati`, at the adjustment of
// `annoCorrente`; `detrazioni` (or null) the amounts already used. 0 done (nothing to do when the
// master sets no ceiling, or, for the current year, outside 2008); 1 when the quotas are due and
// their computation is not available here (told: the payslip is refused).
int sbQuoteSgravioPerMese(CalcoloBustaContext* ctx, char* altriDati, int annoCorrente,
                          int annoScansione, const char* detrazioni);

}  // namespace kal::payslip

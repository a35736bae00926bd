#pragma once
// The INPS driver's steps that compute the payslip's own contribution figures: the new-adjustment
// preparation, the contractual pay after the rounding of the base, the solidarity fund, the
// rounding of the totals, the monthly maximum quota, the monthly severance quotas and the 2022
// one-off indemnity.

#include "payslip_engine/contributi/contributi_inps.hpp"

namespace kal::payslip {

// Puts the steps into the driver's table.
void sbImpostaPassiContributiBusta(PassiContributiINPS& passi);

// The new payslip's solidarity-fund set-up: 1 (the exemption flag) when no fund applies to the
// company; when one does, its rates need the fund's rate selection, which is not available yet:
// the calculation stops with a message naming it (answer -1).
int passoFondoSolidarietaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip

#pragma once
// The incentive reductions of the taxable income that the year's earlier payslips applied, for
// the adjustment's total of the reductions of the year.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The incentive reduction of a payslip's taxable income (+838): the exempt share of the
// employee's incentive for the payslip's month, logged in the reductions column; zero for an
// employee without an incentive or outside its period. The payslip is not changed.
core::Dec fnRiduzioneIncentivoBusta(CalcoloBustaContext* ctx, const char* busta);

// The employee's payslips of the year before `busta` (of the previous year, all twelve months,
// for the deferred adjustment made in January or February) each add their reduction to `totale`
// (7-byte decimal, cleared first), logged "Importo riduzione busta <month> <year>" under the
// reductions column: a payslip whose other data hold the reduction already applied adds zero,
// one whose data hold none adds the exempt share of its taxable income. Always 0.
int sbTotaleRiduzioniBustePrecedenti(CalcoloBustaContext* ctx, const char* busta, char* totale);

// The visitor of that walk (1, go on).
int fnVisitaBustaRiduzione(char* busta, void* dati);

}  // namespace kal::payslip

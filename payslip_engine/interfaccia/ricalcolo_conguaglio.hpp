#pragma once
// The payslip that receives the year-end adjustment of a deleted payslip is computed again from
// its header to its adjustment, so that the year's tax, deductions and contributions are settled
// on it.

namespace kal::payslip {

struct CalcoloBustaContext;

// Recomputes the context's current payslip over the given companions (other data, SBuste,
// building-fund record): header, tables, stored companions and rows, fixed elements and days,
// daily pay, sickness and injury, pay items, holiday accrual, building fund, minimum, INPS,
// annual IVS base, monthly quota, income-tax base, withholdings with the tax adjustment, rounding,
// the year's ceiling, suspended items. A payslip already posted to the numeric sheet keeps its
// sickness statements and ledger. 0 done; 1 stopped (told; the payslip is then not to be stored).
int sbRicalcolaBustaConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                               char* datiBusteCE);

// The TEMP copy of the wage-supplement records made anew with the stored records of `busta`,
// before that payslip is computed or rewritten with or without the adjustment.
void sbPreparaArchiviCigConguaglio(const CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip

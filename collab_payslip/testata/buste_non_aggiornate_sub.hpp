#pragma once
// The payslips of the year computed and paid but not yet carried onto the collaborator's numeric
// sheet: the loader brings the year's figures up to date with them, so that a later payslip
// neither withholds again what they withheld nor loses what they carried forward.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The last step of the calculation data loader, over the collaborator's payslips of year `anno`
// up to the current one: the 730 figures first (`fnBustePrecedentiAssistenzaFiscaleSub`), then,
// for each earlier base or additional payslip not yet carried, the surtax instalments it
// withheld, its contribution taxable, the rounding difference and the amount to recover it
// carried forward, and its residual credit of the deduction days. 0 go on, 1 stop (told why).
int fnProgressiviBusteNonAggiornateSub(CalcoloBustaSubContext* ctx, int anno);

}  // namespace kal::collab

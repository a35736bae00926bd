#pragma once
// The warning shown before a collaborator's adjustment payslip is registered when the income of
// the work deduction stays within the first band and the deduction of the year came out below the
// collaborators' minimum of 1,380.00.

namespace kal::collab {

// `ditta` the company record, `busta` the payslip, `altriDati` its other data (the deferred
// adjustment's income and work deduction), `datiConguaglio` its new-adjustment data (the
// adjustment's income and work deduction), `testo` the warning's buffer. For an adjustment
// payslip whose deduction table is found: 1 with the warning in `testo` when one of the two
// incomes is present, not above the first band's limit, and its deduction below the minimum; else
// 0 (`testo` untouched). The table is that of the payslip's deduction year, the previous one in
// the company's adjustment month of January or February (not for a deferred adjustment) or for a
// previous-year adjustment.
int fnMessaggioRedditoUtileDetrazioneSub(const char* ditta, const char* busta,
                                         const char* altriDati, const char* datiConguaglio,
                                         char* testo);

}  // namespace kal::collab

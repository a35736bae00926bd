#pragma once
// The warning shown before an adjustment payslip is registered when the income the work deduction
// is worked on stays within the first band and the deduction came out below the minimum the law
// grants for the whole year.

namespace kal::payslip {

// `ditta` the company record, `busta` the payslip, `altriDati` its other data (the income and work
// deduction of the proportioning on the total income), `datiNuovoConguaglio` its new-adjustment
// data (the year's income and work deduction), `testo` the warning's buffer. For a payslip that
// carries the tax adjustment of a year whose deduction table is found: 1 with the warning in
// `testo` when one of the two incomes is not zero and not above the first band's limit and its
// work deduction is below the minimum of the contract (690.00 permanent, 1,380.00 fixed-term);
// else 0 (`testo` untouched). The year is the payslip's tax year, the previous one in the
// company's deferred adjustment month (not for a termination payslip) or for an adjustment of
// kind 5.
int fnMessaggioRedditoUtileCalcoloDetrazLavDip(const char* ditta, const char* busta,
                                               const char* altriDati,
                                               const char* datiNuovoConguaglio, char* testo);

}  // namespace kal::payslip

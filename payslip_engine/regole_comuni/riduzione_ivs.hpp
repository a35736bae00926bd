#pragma once
// The reduction of the employee's IVS pension rate (from April 2022): when the month's taxable pay
// of the employee stays within the threshold, his share of the IVS contribution is lowered by a
// number of points and the reduction is paid as negative items of row type 'C': 10465 on the
// month's pay, 10466 on the 13th-month advances and the building workers' fund gratuity, 10467 on
// the 13th-month accruals. The month is judged as a whole: the pay of every payslip of the month
// (current employment, earlier employments of the year and other employments that go into the same
// monthly declaration) is added up, and the payslip that closes the month takes the reduction, less
// what other payslips of the month already took.
//
// Amounts, rates and quantities are 7-byte decimals.
//
// Routines of contributi/riduzione_ivs that stages below the contributions apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The building workers' fund gratuity of the payslip (its gratuity base x the table's percentage);
// zero when the payslip has no fund table or base.
void fnPercentualeCassaEdileBusta(const char* busta, char* risultato);

}  // namespace kal::payslip

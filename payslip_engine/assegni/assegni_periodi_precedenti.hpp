#pragma once
// The family allowance of earlier periods that the first base payslip of a month settles: the
// differences between what the earlier payslips of the allowance year paid and what was due
// (the allowance itself, and the July 2021 - February 2022 increase for families with children),
// gathered in the payslip's busanfp working records and carried into the statement record.

namespace kal::payslip {

struct CalcoloBustaContext;

// The allowance of earlier periods. Clears the statement record's two totals and rebuilds the
// working records marked "N" from the employee's base payslips of the allowance year before this
// one; their first differences reach the payslip (the arrears to pay in the statement record's
// positive total, or in the allowance itself for a payslip of a release before 14260, the amounts
// to recover in its negative total). 1 when differences were found; 0 when none, or when the
// payslip takes no allowance of earlier periods (a further payslip of the month, July 2019 and
// before, no allowance from the data C).
int sbAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx);

// The arrears of the allowance increase of July 2021 - February 2022. Clears the increase part of
// the working records marked "N" and rebuilds it from the base payslips before this one, adding
// the differences into the statement record's two totals. 1 when differences were found; 0 when
// none, outside August 2021 - June 2022, on a further payslip of the month and for an employee
// without the allowance by qualification in July 2021.
int sbCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

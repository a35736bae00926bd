#pragma once
// The family allowance of earlier periods that the first base payslip of a month settles: the
// differences between what the earlier payslips of the allowance year paid and what was due
// (the allowance itself, and the July 2021 - February 2022 increase for families with children),
// gathered in the payslip's busanfp working records and carried into the statement record.

namespace kal::payslip {

struct CalcoloBustaContext;

// Answer of the two scans when the payslip needs the walk over the earlier payslips, which is
// not there yet: the message has been shown and the payslip must not be computed further.
inline constexpr int ARRETRATI_ANF_NON_DISPONIBILI = -1;

// The allowance of earlier periods. Clears the statement record's two totals and the working
// records marked "N"; 0 when the payslip takes no allowance of earlier periods (a further
// payslip of the month, before August 2019, no allowance from the data C),
// ARRETRATI_ANF_NON_DISPONIBILI otherwise.
int sbAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx);

// The arrears of the allowance increase. Clears the increase part of the working records marked
// "N"; 0 outside the increase's period (before August 2021, after June 2022), on a further
// payslip of the month and for an employee without the allowance by qualification in July 2021;
// ARRETRATI_ANF_NON_DISPONIBILI otherwise.
int sbCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

#pragma once
// The October 2023 payslip settles the difference between 30 % and 80 % of pay for the parental
// leave of January to June 2023: at the immission the leave periods are collected per child into
// the work archive busres30 and limited to 30 days per child.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 for an October 2023 payslip that settles the difference: a base payslip numbered 0, or an
// additional one numbered 0 with option 'N' of an employee with a termination payslip in the last
// twelve months.
int fnBustaIdoneaOttobre2023(CalcoloBustaContext* ctx, const char* busta);

// The collection of the leave at 30 % from the employee's 2023 payslips (1 when some was
// collected) and its 30-day limit per child (company record, busres30 path, payslip). Not built
// yet: each stops the calculation with the engine's message naming it and answers -1.
int fnRaccogliCongediAl30_2023(const char* ditta, const char* percorso, const char* busta);
int fnLimitaCongediAl30Giorni(const char* ditta, const char* percorso, const char* busta);

// The immission's step: 0 done (also for any payslip but October 2023's), 1 stopped (the message
// names the routine that is missing).
int fnCongediOttobre2023Immissione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

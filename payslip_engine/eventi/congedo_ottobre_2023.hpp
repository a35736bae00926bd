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

// The collection of the leave at 30 % and its 30-day limit per child (company record, busres30
// path, payslip): computed from the 2023 payslips of the employee by routines of their own. While
// they are not set, an October 2023 payslip that needs them is not calculated.
struct CongediAl30 {
    int (*fnRaccogliCongediAl30_2023)(const char* ditta, const char* percorso,
                                      const char* busta) = nullptr;
    int (*fnLimitaCongediAl30Giorni)(const char* ditta, const char* percorso,
                                     const char* busta) = nullptr;
};
CongediAl30& congediAl30();

// The immission's step: 0 done (also for any payslip but October 2023's), 1 stopped (the message
// names the routine that is missing).
int fnCongediOttobre2023Immissione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

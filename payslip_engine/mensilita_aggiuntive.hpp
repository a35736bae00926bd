#pragma once
// The additional monthly pays (13th to 16th) around the payslip: which additional payslips the
// employee already has in the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rewrites the context's marks of the month's additional payslips ('T' 13th, 'Q' 14th, 'D' 15th,
// 'S' 16th, 'N' none of them; blank when absent) from the employee's payslips of kind 'A' in
// "buste". 0 always; the marks stay blank when the archive cannot be opened (message shown).
int fnTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx);

// The position of a letter among the marks (0 to 4), -1 for any other letter.
int fnIndiceBustaAggiuntiva(char lettera);

}  // namespace kal::payslip

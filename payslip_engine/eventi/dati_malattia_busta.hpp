#pragma once
// The sickness and injury statements stored with a payslip: the sickness and maternity statements
// ('M', 'N') of the payslip archive and the injury statements ('I', 'D') of "infor" that name the
// payslip as theirs.

namespace kal::payslip {

struct CalcoloBustaContext;

// Deletes the payslip's stored sickness (`infortunio` 0) or injury (1) statements: 0 done, 1 an
// archive could not be opened or a statement not deleted (shown).
int fnCancellaDatiMalattiaBusta(CalcoloBustaContext* ctx, int infortunio);

// The batch immission's count: 1 as soon as a sickness statement ('M') or an injury statement
// ('I') of the payslip's employee and month is not confirmed, 0 when all are (or an archive cannot
// be opened, after its message).
int fnEsisteBustaNonStoricizzata(CalcoloBustaContext* ctx);

}  // namespace kal::payslip

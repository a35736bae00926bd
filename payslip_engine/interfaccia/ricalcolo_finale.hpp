#pragma once
// The last pass over a computed payslip before it goes back to the host or into the archives:
// the fields that come from the employee master, the supplementary data and the numeric sheet
// rather than from the pay items, the accruals of the month, the balances, the blanks that
// become 'N' and the master's status after a leave that ended inside the period.

namespace kal::payslip {

struct CalcoloBustaContext;

// `modo` 0 and 3: a new or rewritten payslip; 2: only the steps that hold for every mode; any
// other (1): the steps of the month only for a payslip still computed with its formulas (byte 106
// 'S'). 0 done; -1 when a routine the payslip needs is missing (told; the payslip is left as the
// steps before it made it).
int sbRicalcoloFinaleBusta(CalcoloBustaContext* ctx, char* altriDati, int modo);

}  // namespace kal::payslip

#pragma once
// The percentage of the injury allowance of a payslip's month.

namespace kal::filing {

// The first injury record ('I') of the payslip's year, worker and month in the company's
// "/usr/pag/%04d/infor" (company code at 1 of `azienda`): 1 with its percentage (the 7-byte
// value at 1312, or at 278 when that is zero) in `percentuale`; 0 when there is none or the
// archive cannot be opened (shown).
int fnPercentualeInfortunio(const char* azienda, const char* busta, char* percentuale);

}  // namespace kal::filing

#pragma once
// Whether the worker's reconciliation of a payslip's month already holds a code: the builders
// count a worker for a code only once over the reconciliation and the payslip being mapped.

namespace kal::filing {

// 1 when the reconciliation record 'A' of "/usr/lav/<company>/tele_ril" of the payslip's year and
// month, INPS position number (payslip 162), the two numbers at 112 and 114 and the employee holds
// the 4-character code among its forty debit codes (13) or its forty other codes (493); 0
// otherwise, and when the archive cannot be opened (shown).
int fnLeggiTeleRilBusta(int azienda, const char* busta, const char* codice);

}  // namespace kal::filing

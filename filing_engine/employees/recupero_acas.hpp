#pragma once
// The recovery of South decontribution taken in earlier months beyond what their payslips give:
// the difference is declared, as a debit, under the code "ACAS" for the worker.

namespace kal::filing {

// Posts "ACAS" for the worker of the mtele record `mtele` with the qualification work record
// (may be null) and the amount `differenza` (7-byte decimal) with its sign inverted, the days and
// base from the base payslip `busta`, the worker's first posting of the code counted once. When
// the payslip's employee is under a Covid suspension in the payslip's month, the same inverted
// amount is also posted under the Covid code of the payslip's INPS position (2-byte integer at
// 162). A failed posting has been shown by the posting engine.
void sbPostaRecuperoACAS(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, const char* differenza);

}  // namespace kal::filing

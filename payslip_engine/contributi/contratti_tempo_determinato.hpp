#pragma once
// The employee's fixed-term contracts of a year, as the company's "diptpdet" archive keeps them:
// a walk in order of start that the deduction days and the NASpI additional contribution's
// renewals both read.

namespace kal::payslip {

// Visitor of the fixed-term contracts: the record (256 bytes) and the caller's data; it answers
// 3 to pass the contract over (not counted), 2 to end the walk, anything else to count it.
using VisitatoreDiptpdet = int (*)(const char* record, void* dati);

// Walks the employee's fixed-term contracts of the year in "/usr/pag/%04d/diptpdet" of the
// company, in order of start, offering each contract that has both its dates. Result: the number
// of contracts counted; -1 when the archive cannot be opened ("Errore <%d> in apertura archivio:
// %s" through the engine's message, code 99).
int fnScorriDiptpdet(int ditta, int anno, int dipendente, VisitatoreDiptpdet visitatore,
                     void* dati);

}  // namespace kal::payslip

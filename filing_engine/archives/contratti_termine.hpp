#pragma once
// The employees' fixed-term contracts of the payroll area ("/usr/pag/%04d/diptpdet"): employee
// at 0, year 2, a letter 4, number 5, start date 7 and end date 11 (4-byte dates).

namespace kal::filing {

// Visitor of the walk: answers 2 stop, 3 skip the record (not counted), anything else count it.
using VisitatoreContratto = int (*)(const char* record, void* dati);

// Counts the employee's contracts of the year that have both dates, in key order (asking the
// visitor when both it and `dati` are given); -1 when diptpdet cannot be opened (shown).
int fnScorriDipTpDet(int azienda, int dipendente, int anno, VisitatoreContratto visitatore,
                     void* dati);

// 1 when the contract record exists (copied into `record` when given), 0 not, -1 (shown).
int fnEsisteDipTpDet(int azienda, int dipendente, int anno, char lettera, int numero, char* record);

}  // namespace kal::filing

#pragma once
// The contract amounts of a payslip's qualification in force at the payslip's date: the flagged
// pay elements of the dated contract record, added up.

namespace kal::filing {

// Into `importo` (7-byte decimal, always written): the sum of the 17 amounts (62 + 8k) whose
// flags (233 + k) are 'S' of the dated contract record of the qualification's numbers (1943,
// 1315) in force at the payslip's date (33 for kinds 'A' and 'B', 121 for 'L', 'C', 'I'); zero
// for other kinds or without a record.
void sbSommaVociContrattoAllaData(const char* busta, const char* qualifica, char* importo);

}  // namespace kal::filing

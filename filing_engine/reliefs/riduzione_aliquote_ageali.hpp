#pragma once
// The reduced-rate adjustment of the payslip's three contribution totals: the contributions of
// each of the three slots of the pay-item record, less the reduction that the employee's reduced
// rates (ageali) give, less the amount already declared.

namespace kal::filing {

// `totali` holds three 7-byte decimals (0, 7, 14). For each slot i of the pay-item record with a
// base A (1406 + 7i), D = B (1427 + 7i) + C (1448 + 7i) less the reduction of the employee's
// ageali record (code at 1864): with 'C' at 247 the rates (156 on C, 170 on B) apply to the
// contributions, otherwise to the base, each at most its contribution. E = `importo` for a
// termination reason 1A to 6A (1864), else the record's amount at 481 plus `importo`. The first
// total takes D0 - E; the second D1, less E - F when E exceeds F = B0 + C0; the third D2, less
// E - G when E exceeds G = B1 + C1 + F. A negative total becomes zero.
void sbRiduzioneAliquoteAgeali(char* totali, const char* dipendente, const char* busta,
                               const char* voci, const char* importo);

}  // namespace kal::filing

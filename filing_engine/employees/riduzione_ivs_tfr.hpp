#pragma once
// The IVS reduction of a severance payslip (kinds "C", "I", "L"), declared as an information
// item of the worker under the code of item 10465, with the base it was computed on.

namespace kal::filing {

// Posts the reduction `importo` on the base `imponibile` (both 7-byte decimals) for the worker
// of the declaration record `denuncia` (mtele), with the month and year of that record as the
// month of reference: the code of item 10465 for the run's period, or "L098" when the higher
// band holds for the record's year and the base; the accumulated base is the base brought to
// whole currency units and the identifier shows it in digits ("N" for the higher band, whose
// base is also given). The code is recorded in the reconciliation archive. The posting's result;
// 0 when the amount is zero or the period has no reduction code.
int fnPostaRiduzioneIVSBustaTFR(const char* parametri, const char* denuncia, const char* imponibile,
                                const char* importo);

}  // namespace kal::filing

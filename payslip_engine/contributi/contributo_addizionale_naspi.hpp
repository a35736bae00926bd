#pragma once
// The NASpI additional contribution that an employer pays on the pay of an employee hired for a
// fixed term: the rate of the year's INPS data on the INPS taxable base, and from September 2019
// the increment that grows with each renewal of the fixed-term contract. Both are reduced by the
// exempt percentage of the supplementary master and by the qualification's reduction (which an
// exemption covering the payslip may force to 100 %), and both are halved while the L.92/2012
// hiring incentive lasts.

namespace kal::payslip {

// The calculation-log section of the additional contribution and of its refund.
inline constexpr int LOG_ADDIZIONALE_NASPI = 102;

// The contribution, the refund and the increment of the payslip on `base` (7-byte decimals; the
// three outputs are cleared first unless the master is that of a domestic worker, whose
// contribution is not computed here). `ricalcolaMemorizzato` 1 computes the contribution also
// when the new-adjustment data already hold one; `bustaMemorizzata` 1 for a payslip already in
// the archive. The two message flags let each message be shown once per run. The renewal
// counter of the increment is written into the new-adjustment data.
void sbContributoAddizionaleNASpI(char* busta, char* anagrafica, char* nuovoConguaglio,
                                  const char* base, char* contributo, char* rimborso,
                                  char* incremento, int ricalcolaMemorizzato, int bustaMemorizzata,
                                  int* flagMessaggioGiovani, int ditta, int* flagMessaggioLettera);

}  // namespace kal::payslip

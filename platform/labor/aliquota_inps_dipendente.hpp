#pragma once
// The employee's whole INPS rate on a payslip: the percentage of the social-security base that the
// employee bears (IVS share and the other shares of the qualification), as the contribution step
// stored it on the payslip (employee rate at 712 of the 2,048-byte payslip record), and for an
// entertainment worker the pension rate he bears in the fund's row of his sector.

namespace kal::labor::svc5 {

// Writes the employee's total INPS rate (7-byte decimal) into `risultato`; 1 when the payslip is
// given, 0 with the outputs cleared when it is not. `anagrafica` (the employee master, may be null)
// tells an entertainment worker. `secondaAliquota`, when given (null when not asked), receives the
// payslip's second contribution rate (1861 of the payslip), the rate of the sports category items
// that a recalculation of earlier months compares beside the first.
int GetPercInps_Dip_TotW32(const char* anagrafica, const char* busta, char* risultato,
                           char* secondaAliquota);

}  // namespace kal::labor::svc5

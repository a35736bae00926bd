#pragma once
// The new-adjustment figures of the INPS contribution step that every calculation writes afresh:
// the pension-fund share exempted on the payslip and the company contributions the two
// exemptions cover. They are cleared before the step's fund computations fill them again, so
// that a payslip computed again never keeps the figures of an earlier calculation.

namespace kal::payslip {

// Clears the figures in the payslip's new-adjustment record (2,048 bytes) and figures the
// end-of-employment ASpI contribution again. The company record, the master, the payslip, the
// month and the year name the calculation; the record's key and every other figure (the sector
// codes of the qualification, the fund rates) stay as they are.
void sbPreparaDatiNuovoConguaglio(const char* ditta, const char* anagrafica, const char* busta,
                                  char* datiNuovoConguaglio, int mese, int anno);

}  // namespace kal::payslip

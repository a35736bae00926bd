#pragma once
// The two-character end-of-employment code of a payslip (payslip 1757), derived from its
// end-of-employment type letter (payslip 118).

namespace kal::payslip {

// Blanks the two characters of `codice`, then fills them from the type letter: "1" gives "1A",
// "5" "1D", "7" and "8" "1Q", "9" and "A" "1U", "Z" "9 " ... A letter outside the table leaves
// the code blank. For the letters 1, 3, 5, 6 and Z the code is "1R" when the employee's
// qualification (master 201) is of kind '5' in the qualification table and the contribution type
// of the payslip's new-adjustment data is "J9" or "K9". `nuovoConguaglio` may be null (no
// contribution type).
void fnCodiceFineRapportoDaTipo(const char* lettera, char* codice, const char* anagrafica,
                                const char* busta, const char* nuovoConguaglio);

}  // namespace kal::payslip

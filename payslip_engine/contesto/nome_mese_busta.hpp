#pragma once
// The Italian name of a month, as the calculation log and the payslip messages write it.

namespace kal::payslip {

// "Gennaio" to "Dicembre" into `testo` (at least 10 bytes, NUL-terminated, no trailing blanks) for
// months 1 to 12; an empty text for any other month.
void sbNomeMese(int mese, char* testo);

}  // namespace kal::payslip

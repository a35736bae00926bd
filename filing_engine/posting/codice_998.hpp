#pragma once
// Code "998" of a payslip: the contribution on the special base of the workers marked for it
// ('S' at 1947 of the employee master record), written into the 4-character code field with its
// fourth character blank. Records as in voci_qualifica_inps.hpp; rates and amounts are 7-byte
// decimals.

namespace kal::filing {

// Kinds 'A', 'B': base = payslip 1412 + 1419 and the two amounts of the payslip's S data, rate =
// payslip 1861 less `aliquota`; kinds 'C', 'I', 'L': base = payslip 1073, rate = the
// qualification's first contribution rate (72 of the work record). A positive contribution
// (base x rate %, rounded to the currency) is posted with the base.
void sbPostaCodice998(const char* parametri, const char* mtele, const char* dipendente,
                      const char* busta, const char* qualifica, const char* aliquota,
                      const char* azienda);

}  // namespace kal::filing

#pragma once
// The company's code for the extraordinary wage-guarantee amount of a payslip.

namespace kal::filing {

// When the other data carry the amount and one of the pay items (pay-item record, up to the first
// code 0) is of class "CIGSS" or "CIGST", posts the code of record 1 of "/usr/pag/base/tabe"
// (when set) with that amount as second amount. `qualifica` may be null.
void sbPostaVoceCigStraordinaria(const char* parametri, const char* mtele, const char* busta,
                                 const char* altriDati, const char* vociBusta,
                                 const char* qualifica);

}  // namespace kal::filing

#pragma once
// The company's code for the extraordinary wage-guarantee amount of a payslip.

#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::filing {

// The extraordinary wage-guarantee amount of the payslip's other data and the company code of that
// amount in record 1 of the code table tabe, by their former names.
constexpr int AD_IMPORTO_CIG_STRAORDINARIA = pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA.offset;
constexpr int TE_CODICE_CIG_STRAORDINARIA = pds::tabe::TE_CODICE_CIG_STRAORDINARIA.offset;

// When the other data carry the amount and one of the pay items (pay-item record, up to the first
// code 0) is of class "CIGSS" or "CIGST", posts the code of record 1 of "/usr/pag/base/tabe"
// (when set) with that amount as second amount. `qualifica` may be null.
void sbPostaVoceCigStraordinaria(const char* parametri, const char* mtele, const char* busta,
                                 const char* altriDati, const char* vociBusta,
                                 const char* qualifica);

}  // namespace kal::filing

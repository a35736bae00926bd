/*
 * Reduces the employee's class and the payslip's kind and base marker to one 'S' or 'N' byte.
 */
#include "filing_engine/employees/flag_tipo_dipendente.hpp"

#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

void sbImpostaFlagTipoDipendente(const char* dipendente, const char* busta, char* destinazione) {
    const char classe = pds::lettera(dipendente, pds::dip::DIP_CLASSE_LAVORATORE);
    // The null test comes first, so short-circuiting keeps the payslip fields from being read
    // without a payslip.
    const bool senzaBustaOBaseN =
        busta == nullptr || (pds::lettera(busta, pds::buste::BU_GENERE) == 'A' &&
                             pds::lettera(busta, pds::buste::BU_BASE_N) == 'N');
    *destinazione = (classe == '3' || classe == '5') && senzaBustaOBaseN ? 'S' : 'N';
}

}  // namespace kal::filing

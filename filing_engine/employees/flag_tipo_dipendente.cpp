#include "filing_engine/employees/flag_tipo_dipendente.hpp"

#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

void sbImpostaFlagTipoDipendente(const char* dipendente, const char* busta, char* destinazione) {
    const char classe = dipendente[pds::dip::DIP_CLASSE_LAVORATORE.offset];
    const bool senzaBustaOBaseN = busta == nullptr || (busta[pds::buste::BU_GENERE.offset] == 'A' &&
                                                       busta[pds::buste::BU_BASE_N.offset] == 'N');
    *destinazione = (classe == '3' || classe == '5') && senzaBustaOBaseN ? 'S' : 'N';
}

}  // namespace kal::filing

/*
 * Writes the company code into its field of the caller's parameter record, in place, so that steps
 * given the same record afterwards read the new company.
 */
#include "filing_engine/run/parametri_mensilizzazione.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

void sbImpostaAziendaParametri(char* parametri, int azienda) {
    pds::setIntero(parametri, pds::parametri::PAR_AZIENDA, azienda);
}

}  // namespace kal::filing

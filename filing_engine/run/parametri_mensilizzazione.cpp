#include "filing_engine/run/parametri_mensilizzazione.hpp"

#include "platform/isam/campi.hpp"

namespace kal::filing {

void sbImpostaAziendaParametri(char* parametri, int azienda) {
    isam::stint(azienda, parametri + PAR_AZIENDA);
}

}  // namespace kal::filing

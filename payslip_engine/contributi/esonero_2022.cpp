#include "payslip_engine/contributi/esonero_2022.hpp"

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

int fnEsonero2022RequisitoOccupazionale(CalcoloBustaContext* /*ctx*/, const char* /*ditta*/,
                                        const char* /*anagrafica*/, char* busta,
                                        char* /*conguaglio*/, int /*esonero*/) {
    const int anno = pds::intero(busta, pds::buste::BU_ANNO);
    const int mese = pds::intero(busta, pds::buste::BU_MESE);
    if (anno < 2022 || (anno == 2022 && mese < 7) || anno > 2023) return 0;
    sbErroreBusta(99,
                  "Calcolo della busta interrotto: il passo fnEsonero2022RequisitoOccupazionale "
                  "non e' ancora disponibile. La busta non e' stata calcolata e non va "
                  "registrata.");
    return -1;
}

}  // namespace kal::payslip

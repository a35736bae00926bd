#include "payslip_engine/testata/impostazione_busta.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

void sbAllineaFlagBustaDipendente(char* busta, char* anagrafica, const char* supplementari,
                                  int direzione) {
    namespace bu = pds::buste;
    namespace da = pds::dipa;
    char* destinazione = direzione == 0 ? pds::posto(busta, bu::BU_1784)
                                        : pds::posto(anagrafica, pds::dip::DIP_1234);
    const char sorgente = direzione == 0 ? pds::lettera(anagrafica, pds::dip::DIP_1234)
                                         : pds::lettera(busta, bu::BU_1784);
    *destinazione = ' ';
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int annoLimite = pds::intero(supplementari, da::DA_ANNO_ALLINEAMENTO);
    const int meseLimite = pds::intero(supplementari, da::DA_MESE_ALLINEAMENTO);
    if (anno < annoLimite || (anno == annoLimite && mese <= meseLimite)) *destinazione = sorgente;
}

}  // namespace kal::payslip

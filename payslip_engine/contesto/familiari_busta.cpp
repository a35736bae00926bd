#include "payslip_engine/contesto/familiari_busta.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/familiari_carico.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

int fnContaFamiliariACarico(char* busta, char* anagrafica, int* totale, int* figli, int* altri,
                            int memorizza) {
    namespace fa = pds::familiari_carico;
    namespace dip = pds::dip;
    int coniuge = 0;
    int numeroFigli = 0;
    int numeroAltri = 0;
    if (pds::lettera(anagrafica, dip::DIP_DETRAZIONI_FAMILIARI) != 'N') {
        std::vector<char> buffer(static_cast<std::size_t>(fa::tracciato.lunghezza));
        const int tipoCalcolo =
            pds::lettera(busta, pds::buste::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
        if (fnLeggiFamiliariACarico(anagrafica, busta, pds::intero(anagrafica, dip::DIP_NUMERO),
                                    pds::intero(anagrafica, dip::DIP_ANNO_FAMILIARI),
                                    buffer.data(), tipoCalcolo) != 0)
            return 1;
        const int mese = pds::intero(busta, pds::buste::BU_MESE);
        if (mese < 1 || mese > 12) return 1;
        const labor::FamiliariDelMese n =
            labor::fnFamiliariDelMese(anagrafica, buffer.data(), mese);
        coniuge = n.coniuge;
        numeroFigli = n.figli;
        numeroAltri = n.altri;
    }
    if (totale != nullptr) *totale = coniuge + numeroFigli + numeroAltri;
    if (figli != nullptr) *figli = numeroFigli;
    if (altri != nullptr) *altri = numeroAltri;
    if (memorizza != 0) {
        pds::setIntero(busta, pds::buste::BU_NUMERO_CONIUGE, coniuge);
        pds::setIntero(busta, pds::buste::BU_NUMERO_FIGLI, numeroFigli);
        pds::setIntero(busta, pds::buste::BU_NUMERO_ALTRI_FAMILIARI, numeroAltri);
    }
    return 0;
}

}  // namespace kal::payslip

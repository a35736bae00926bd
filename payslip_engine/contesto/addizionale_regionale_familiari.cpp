#include "payslip_engine/contesto/addizionale_regionale_familiari.hpp"

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace dip = pds::dip;

int annoDi(int32_t data) {
    return data > 0 ? core::dataDaNumero(data).anno : 0;
}

}  // namespace

labor::FamigliaAddReg fnFamigliaAddReg(const char* anagrafica) {
    labor::FamigliaAddReg famiglia;
    famiglia.detrazioniFamiliari = pds::lettera(anagrafica, dip::DIP_DETRAZIONI_FAMILIARI);
    famiglia.anno = pds::intero(anagrafica, dip::DIP_ANNO_FAMILIARI);
    famiglia.lavoratore = pds::intero(anagrafica, dip::DIP_NUMERO);
    famiglia.errore = sbErroreBusta;
    return famiglia;
}

int fnEtaSotto45(const char* anagrafica, int anno) {
    if (pds::intero(anagrafica, dip::DIP_REGIONE_RESIDENZA) ==
        pds::intero(anagrafica, dip::DIP_REGIONE_FISCALE))
        return 0;
    const int nascita = annoDi(pds::intero(anagrafica, dip::DIP_DATA_NASCITA));
    return anno - nascita < 45 ? 1 : 0;
}

}  // namespace kal::payslip

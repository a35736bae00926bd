#include "payslip_engine/contesto/addizionale_regionale_familiari.hpp"

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace dip = pds::dip;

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
    return labor::fnSottoQuarantacinqueAnni(pds::intero(anagrafica, dip::DIP_REGIONE_RESIDENZA),
                                            pds::intero(anagrafica, dip::DIP_REGIONE_FISCALE),
                                            pds::intero(anagrafica, dip::DIP_DATA_NASCITA), anno);
}

}  // namespace kal::payslip

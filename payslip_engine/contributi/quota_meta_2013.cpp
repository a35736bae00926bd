#include "payslip_engine/contributi/quota_meta_2013.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace tq = pds::tabqu;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

bool incentivoInCorso(const char* supplementari, int anno, int mese) {
    if (anno < 2013 || (anno == 2013 && mese < 7)) return false;
    if (pds::lettera(supplementari, da::DA_RECUPERO_FONDO) != 'S') return false;
    const int meseFine = pds::intero(supplementari, da::DA_MESE_FINE_LUGLIO_2013);
    const int annoFine = pds::intero(supplementari, da::DA_ANNO_FINE_LUGLIO_2013);
    if (meseFine == 0 && annoFine == 0) return true;
    return anno < annoFine || (anno == annoFine && mese <= meseFine);
}

}  // namespace

int fnQuotaMetaDifferenzaDal2013(const char* /*ditta*/, const char* /*anagrafica*/,
                                 const char* supplementari, char* busta, const char* conguaglio) {
    pds::setLettera(busta, bu::BU_MEZZO_SGRAVIO, 'N');
    if (!incentivoInCorso(supplementari, pds::intero(busta, bu::BU_ANNO),
                          pds::intero(busta, bu::BU_MESE)))
        return 0;
    char riga[DIMENSIONE_RECORD] = {};
    pds::setData(riga, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(riga, tq::TQ_NC_SETTORE, pds::intero(conguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(riga, tq::TQ_NC_FASCIA, pds::intero(conguaglio, ab::AB_NC_FASCIA));
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', ARCHIVIO_TABQU, riga,
                            0) != 1)
        return 0;
    const Dec dipendente = pds::dec(busta, bu::BU_ALIQUOTA);
    const Dec esclusa = pds::dec(riga, tq::TQ_ALIQUOTA_ESCLUSA);
    const Dec meta =
        Dec::dividi(pds::dec(busta, bu::BU_ALIQUOTA_2) - dipendente - esclusa, Dec::daIntero(2))
            .arrotondato(4);
    pds::setDec(busta, bu::BU_ALIQUOTA_2, dipendente + esclusa + meta);
    pds::setLettera(busta, bu::BU_MEZZO_SGRAVIO, 'S');
    return 0;
}

}  // namespace kal::payslip

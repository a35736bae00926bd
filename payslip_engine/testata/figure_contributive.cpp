#include "payslip_engine/testata/figure_contributive.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace bu = pds::buste;
namespace dip = pds::dip;

void sbFigureContributiveBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const TabellePeriodo& t = ctx->tabelle;
    std::memcpy(pds::posto(busta, bu::BU_ALIQUOTA_2), t.aliquotaQualifica, 7);
    std::memcpy(pds::posto(busta, bu::BU_ALIQUOTA_SGRAVIO), t.aliquotaSgravio[0], 7);
    if (pds::lettera(busta, bu::BU_PART_TIME) == 'P') {
        const char orario = pds::lettera(ctx->anagraficaDipendente, dip::DIP_TIPO_ORARIO);
        if (orario == 'O') pds::setLettera(busta, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3');
        if (orario == 'V') pds::setLettera(busta, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '5');
    } else if (!pds::dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE).zero()) {
        pds::setLettera(busta, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '6');
    }
    const bool apprendista = t.codiceRetribuzioneQualifica[0] == 'A';
    std::memcpy(pds::posto(busta, bu::BU_ALIQUOTA), t.aliquoteCategorie[apprendista ? 1 : 0], 7);
}

}  // namespace kal::payslip

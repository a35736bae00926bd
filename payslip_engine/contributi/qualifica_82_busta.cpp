#include "payslip_engine/contributi/qualifica_82_busta.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/qualifica_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr int LAYOUT_QUALIFICA = '2';
constexpr int LETTURA_IN_VIGORE = 1;
constexpr int PERCENTUALE_DECRETO = 50;

}  // namespace

int fnContribuzioneQualifica82InVigore(CalcoloBustaContext* ctx) {
    labor::files::QualificaContribuzioneDecorrenza richiesta{};
    char* qualifica = richiesta.qualifica;
    const int codice = pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_QUALIFICA);
    if (fnLeggiTabellaBusta(codice, LETTURA_IN_VIGORE, LAYOUT_QUALIFICA, ARCHIVIO_TABQU, qualifica,
                            0) != 1)
        return 0;
    pds::setDec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE, core::Dec::daIntero(PERCENTUALE_DECRETO));
    richiesta.codice = static_cast<int16_t>(pds::intero(qualifica, tq::TQ_CODICE));
    richiesta.settore = static_cast<int16_t>(pds::intero(qualifica, tq::TQ_SETTORE));
    base::oggi(richiesta.data);
    if (labor::files::fnLAVAccessoQualifContribuzDecorrW32(&richiesta) == 0)
        std::memcpy(pds::posto(ctx->recordBusta, bu::BU_ALIQUOTA_2), richiesta.importo, 7);
    return 0;
}

}  // namespace kal::payslip

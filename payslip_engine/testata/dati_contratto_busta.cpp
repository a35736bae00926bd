#include "payslip_engine/testata/dati_contratto_busta.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

}  // namespace

int sbCaricaDatiContrattoBusta(CalcoloBustaContext* ctx) {
    char* lavoro = ctx->recordLavoro;
    const char* busta = ctx->recordBusta;
    if (ctx->modoCalcolo == 1) {
        // The stored pay-item record is found by the payslip's key in the work record.
        std::memset(lavoro, 0, DIMENSIONE_RECORD);
        pds::setLettera(lavoro, cb::CB_TIPO, 'C');
        pds::setIntero(lavoro, cb::CB_ANNO, pds::intero(busta, bu::BU_ANNO));
        pds::setIntero(lavoro, cb::CB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
        pds::setIntero(lavoro, cb::CB_MESE, pds::intero(busta, bu::BU_MESE));
        pds::setLettera(lavoro, cb::CB_GENERE, pds::lettera(busta, bu::BU_GENERE));
        pds::setIntero(lavoro, cb::CB_NUMERO, pds::intero(busta, bu::BU_NUMERO));
        fnLeggiRecordCausaliBusta(ctx, nullptr, nullptr);
    }
    std::memset(lavoro, ' ', DIMENSIONE_RECORD);
    pds::setLettera(lavoro, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(lavoro, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(lavoro, tc::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    return fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, lavoro, 1) < 0 ? -1 : 0;
}

}  // namespace kal::payslip

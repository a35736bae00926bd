#include "payslip_engine/imposta/assegni_familiari.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/scambio_assegni_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
using core::Dec;

}  // namespace

int sbCalcolaAssegniNucleoFamiliare(CalcoloBustaContext* ctx, char* altriDati, int tipo,
                                    int periodiPrecedenti) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || esclusa(ctx)) return 0;
    char* busta = ctx->recordBusta;
    int detrazioniAltre = 0;
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        int giorni = 0, giorniAssegni = 0;
        fnGiorniAltreBusteMese(ctx, &giorni, &giorniAssegni, &detrazioniAltre);
    }
    const bool base = ctx->datiBusta.tipoBusta == 'B';
    if (tipo != 2) {
        for (const pds::Campo* c : {&bu::BU_IMPORTO_CIG, &bu::BU_ANF_MENSILE, &bu::BU_IMPORTO_CIG_2,
                                    &bu::BU_TOTALE_TIPO_2, &bu::BU_TOTALE_IMPORTI_CIG})
            pds::setDec(busta, *c, Dec{});
        if (ctx->datiSBuste != nullptr)
            pds::setDec(ctx->datiSBuste, pds::sbuste::SB_ANF_GIORNALIERO, Dec{});
        if (base && pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) != 'N') {
            sbCalcolaImportoAssegniMese(ctx, tipo);
            if (pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) == 0) {
                pds::setIntero(busta, bu::BU_FASCIA_ANF, 0);
                pds::setDec(busta, bu::BU_IMPORTO_CIG, Dec{});
                pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG, Dec{});
            }
        }
        if (tipo == 0 && periodiPrecedenti != 0) periodiPrecedentiEArretrati(ctx);
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (!base || anno < 2007) return 0;
    // The employee and family deductions of the month.
    sbCalcolaDetrazioniDipendenteFamiliari(ctx, busta, nullptr, altriDati, anno,
                                           pds::intero(busta, bu::BU_MESE) - 1, detrazioniAltre, 0,
                                           1, 0);
    pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA, Dec{});
    pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA_2, Dec{});
    // The further deduction for large families of the month, on the income the deductions took.
    if (pds::intero(busta, bu::BU_NUMERO) == 0)
        fnCalcolaDetrazioneDaTabella(
            ctx, ctx->anagraficaDipendente, busta, pds::posto(busta, bu::BU_REDDITO_NOTAX),
            pds::posto(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA), 1);
    return 0;
}

}  // namespace kal::payslip

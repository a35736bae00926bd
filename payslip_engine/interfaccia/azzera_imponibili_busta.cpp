/*
 * Puts a payslip back to a state with no calculated amounts, then rebuilds its social-security
 * base. The payslip record is changed in place, and amounts that the calculation log explains are
 * reset through the logging helpers so that record and log stay in step. Clearing comes first; the
 * pay subject to contributions is not cleared, because the last two steps round it, copy it and
 * work the base out from the context.
 */
#include "payslip_engine/interfaccia/azzera_imponibili_busta.hpp"

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/imponibile_inail.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;

// The calculation-log fields of the reset: the TFR base, the IRPEF base, the INPS base and the
// gross total.
constexpr int LOG_BASE_TFR = 0;
constexpr int LOG_IMPONIBILE_IRPEF = 1;
constexpr int LOG_IMPONIBILE_INPS = 11;
constexpr int LOG_TOTALE_LORDO = 14;
constexpr int TIPO_DECIMALE = 5;

// The argument carries only the field's offset, so it has meaning only beside the record passed in
// the same logging call.
LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

}  // namespace

// Without a context or a payslip record nothing is changed. The adjustment and SBuste records may
// be absent: their own fields are then skipped and the rest of the reset still runs.
void sbAzzeraImponibiliBusta(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    char* busta = ctx->recordBusta;
    // 1.
    pds::setDec(busta, bu::BU_IMPORTO_EVENTI, core::Dec{});
    pds::setDec(busta, bu::BU_TOTALE_LORDO, core::Dec{});
    // setDec is not given the log, so the entry is dropped separately; otherwise it would go on
    // explaining a total that is now zero.
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_TOTALE_LORDO);
    // 2.
    cfinit_log(ctx, LOG_BASE_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE),
               bu::BU_IMPONIBILE_TFR_MESE.lunghezza, TIPO_DECIMALE);
    pds::setDec(busta, bu::BU_BASE_TFR_ELEMENTI, core::Dec{});
    pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE, core::Dec{});
    cfinit_log(ctx, LOG_IMPONIBILE_IRPEF, "", busta, campoLog(bu::BU_IMPONIBILE_IRPEF),
               bu::BU_IMPONIBILE_IRPEF.lunghezza, TIPO_DECIMALE);
    pds::setDec(busta, bu::BU_BASE_SGRAVIO, core::Dec{});
    // 3.
    sbAzzeraCampiGruppoBusta(busta, ctx->datiSBuste, 1);
    // 4.
    if (ctx->datiNuovoConguaglio != nullptr)
        pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA, core::Dec{});
    for (const pds::Campo* c :
         {&bu::BU_TOTALE_IMPORTI_CIG, &bu::BU_IMPORTO_CIG, &bu::BU_ANF_MENSILE})
        pds::setDec(busta, *c, core::Dec{});
    if (ctx->datiSBuste != nullptr)
        for (const pds::Campo* c :
             {&sb::SB_ANF_GIORNALIERO, &sb::SB_MASSIMALE_SECONDO, &sb::SB_SECONDO_GIORNALIERO})
            pds::setDec(ctx->datiSBuste, *c, core::Dec{});
    // 5.
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE), 1,
                                        valoriModulo().flagValuta);
    // This must follow the rounding, which works on the source field itself: copied earlier, the
    // INPS base would hold the unrounded amount.
    movebyte_log(ctx, LOG_IMPONIBILE_INPS, "", busta, campoLog(bu::BU_IMPONIBILE_CONTRIBUTI), busta,
                 campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE),
                 bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
    // 6.
    sbCalcolaImponibilePrevidenziale(ctx);
}

}  // namespace kal::payslip

/*
 * Replaces the payslip's contribution base with the conventional monthly minimum and rederives the
 * figures that depend on it. The steps build on each other: the base is logged and saved
 * unrounded, then rounded, then copied to the INPS bases, and the sector rows come last because
 * they work on the new base. The minimum must already be in the context when this is called.
 */
#include "payslip_engine/contributi/minimale_convenzionale_busta.hpp"

#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tq = pds::tabqu;
using namespace valori;
using cassa_edile_log::campoLog;
using cassa_edile_log::testoLog;

constexpr int LOG_MINIMALE = 10;
constexpr int LOG_IMPONIBILE_INPS = 11;
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

}  // namespace

// Returns 1 when the minimum was applied and 0 when the payslip was left as it was. The employee's
// contribution uses the minimum itself, not the rounded base: 1000 at a rate of 9.19 less a
// reduction of 2 gives 71.90.
int fnMinimaleConvenzionaleBusta(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* minimo = ctx->contributiInps.minimaleMensile;
    if (leggi(minimo).zero() || pds::lettera(busta, bu::BU_SENZA_MINIMALE) == 'S') return 0;
    // 1. The minimum as the base, kept unrounded in 684.
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_MINIMALE);
    movebyte_log(ctx, LOG_MINIMALE, "", busta, campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE), minimo,
                 testoLog("Minimale convenzionale"), bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
    // Has to precede the rounding, which changes the base in place and would lose the exact value.
    pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE), 1,
                                        valoriModulo().flagValuta);
    // 2. The INPS bases.
    movebyte_log(ctx, LOG_IMPONIBILE_INPS, "", busta, campoLog(bu::BU_IMPONIBILE_CONTRIBUTI), busta,
                 campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE),
                 bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
    pds::setDec(busta, bu::BU_IMPONIBILE_1202, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
    // Only a relief base already above zero is replaced; a payslip without relief must not gain
    // one from the minimum.
    if (pds::dec(busta, bu::BU_BASE_SGRAVIO) > Dec{})
        pds::setDec(busta, bu::BU_BASE_SGRAVIO, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
    // 3. The employee's contribution on the minimum.
    pds::setDec(busta, bu::BU_RITENUTE_INPS,
                perc(leggi(minimo), pds::dec(busta, bu::BU_ALIQUOTA) -
                                        leggi(ctx->valutazione.riduzioneAliquotaContributiva)));
    // 4. From 2013 the share at the qualification's further rate.
    if (pds::intero(busta, bu::BU_ANNO) > 2012) {
        char q[DIMENSIONE_RECORD] = {};
        const char* nc = ctx->datiNuovoConguaglio;
        // Date, sector and band are set in the otherwise zeroed record before the table is read
        // with it.
        pds::setData(q, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        pds::setIntero(q, tq::TQ_NC_SETTORE, pds::intero(nc, ab::AB_NC_SETTORE));
        pds::setIntero(q, tq::TQ_NC_FASCIA, pds::intero(nc, ab::AB_NC_FASCIA));
        // Without a matching table row the further contribution keeps the value it already had.
        if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', ARCHIVIO_TABQU, q,
                                0) == 1)
            pds::setDec(ctx->datiNuovoConguaglio, ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA,
                        perc(leggi(minimo), pds::dec(q, tq::TQ_ALIQUOTA_ULTERIORE_2013)));
    }
    // 5. The sector rows on the new base.
    sbCalcolaRigheContributiSettore(ctx, altriDati);
    return 1;
}

}  // namespace kal::payslip

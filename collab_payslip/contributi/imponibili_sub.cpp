#include "collab_payslip/contributi/imponibili_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

bool principaleTipo5(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->busta, sb::SB_TIPO_COLLABORATORE) == '5' &&
           pds::lettera(ctx->busta, sb::SB_GENERE) == 'B' &&
           pds::intero(ctx->busta, sb::SB_NUMERO) == 0;
}

// "Compenso" into a taxable of the payslip, logged in its section.
void daCompenso(CalcoloBustaSubContext* ctx, int sezione, const pds::Campo& campo) {
    char* b = ctx->busta;
    pds::setDec(b, campo, Dec{});
    sbCancellaSezioneLog(ctx, sezione);
    if (!pds::dec(b, sb::SB_IMPORTO_517).zero())
        sbCopiaLog(ctx, sezione, "", b, campo, b, sb::SB_IMPORTO_517);
}

}  // namespace

int fnDataRiformaSportSub(int data) {
    return data >= core::numeroGiorno(2023, 7, 1) ? 1 : 0;
}

int fnSportivoFranchigiaSub(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->anagrafica, sd::SD_SPORTIVO) == 'S' &&
                   fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) == 0
               ? 1
               : 0;
}

int fnSportivoFranchigiaContributiSub(const CalcoloBustaSubContext* ctx) {
    return fnSportivoFranchigiaSub(ctx) != 0 &&
                   pds::lettera(ctx->anagrafica, sd::SD_FRANCHIGIA_CONTRIBUTI) == 'S'
               ? 1
               : 0;
}

int fnSportivoRiformaSub(const CalcoloBustaSubContext* ctx) {
    return fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) != 0 &&
                   pds::lettera(ctx->anagrafica, sd::SD_REGIME_SPORT_2023) == 'S'
               ? 1
               : 0;
}

int fnEsenzioneSportiviSub(const CalcoloBustaSubContext* ctx) {
    return pds::intero(ctx->busta, sb::SB_NUMERO_CONTRATTO) != 0 && ctx->datiContratto.presente &&
                   ctx->datiContratto.esenzioneSportivi == 'S' &&
                   fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) != 0
               ? 1
               : 0;
}

void sbInizializzaImponibiliBustaSub(CalcoloBustaSubContext* ctx) {
    ctx->totaleAssoggettamentoPrev6 = ctx->eccedenzaFiscale = ctx->eccedenzaPrevidenziale = Dec{};
    ctx->franchigiaEccedente = ctx->totaleCausaliImponibilePrev = Dec{};
    ctx->importoRecuperoBusta = ctx->conguaglioIncapiente = Dec{};
    if (principaleTipo5(ctx)) return;
    char* b = ctx->busta;
    if (fnSportivoFranchigiaContributiSub(ctx) != 0) {
        sbRifiutaCalcoloSub(ctx,
                            "La franchigia contributiva dei compensi sportivi pagati prima del "
                            "1 luglio 2023 non e' ancora disponibile");
        return;
    }
    daCompenso(ctx, 1, sb::SB_IMPONIBILE_ARROTONDATO);
    pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, pds::dec(b, sb::SB_IMPORTO_517));
    daCompenso(ctx, 0, sb::SB_IMPONIBILE_FISCALE);
    ctx->imponibileFiscaleNoTax = pds::dec(b, sb::SB_IMPORTO_517);
    daCompenso(ctx, 3, sb::SB_TOTALE_LORDO);
    if (ctx->modo != 0) sbMesiDetrazioneAltreBusteSub(ctx);
}

}  // namespace kal::collab

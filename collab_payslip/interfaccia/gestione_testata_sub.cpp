#include "collab_payslip/interfaccia/gestione_testata_sub.hpp"

#include "collab_payslip/causali/preparazione_causali_sub.hpp"
#include "collab_payslip/causali/recuperi_sospesi_sub.hpp"
#include "collab_payslip/causali/ricode_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/interfaccia/cornice_esportazione_sub.hpp"
#include "collab_payslip/interfaccia/gestione_busta_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace bh = pds::busta_host;

// The header field of the adjustment result whose contribution is worked out when it is left.
constexpr int CAMPO_RISULTATO_CONGUAGLIO = 361;
// The host's batch calculation, whose set-up reads neither the company nor the collaborator.
constexpr int MODO_CALCOLO_MASSIVO = 2;
// The log sections a header change computes again: those of the stored log, then those of the
// current operation's log.
constexpr int SEZIONI_LOG_REGISTRATO[] = {14, 15, 16, 17, 18, 49, 19, 20,
                                          21, 22, 23, 50, 24, 25, 26, 27};
constexpr int SEZIONI_LOG_CORRENTE[] = {28, 29};
constexpr int ANNO_RECUPERO_IMPOSTE_FORFETARIE = 2019;

}  // namespace

void sbContributoSuRisultatoSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    const Dec dovuto = fnArrotondatoSub(
        fnPercentualeSub(pds::dec(b, sb::SB_RISULTATO_CONGUAGLIO_377), ctx->percentualiTabe[0]), 0);
    pds::setDec(b, sb::SB_CONTRIBUTO_SU_RISULTATO_377, dovuto);
    const Dec precedente = pds::dec(b, sb::SB_CONTRIBUTO_SU_RISULTATO_377_PRECEDENTE);
    if (dovuto != precedente) pds::setDec(b, sb::SB_RISULTATO_CONGUAGLIO_391, dovuto - precedente);
}

void sbGestioneTestataSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    ctx->altriRapportiSegnalati = ctx->statoRiportoB = 0;
    for (const int sezione : SEZIONI_LOG_REGISTRATO)
        calclog::cancella_campo_db_log(ctx->log, b, sezione);
    for (const int sezione : SEZIONI_LOG_CORRENTE)
        calclog::cancella_campo_log(ctx->log, sezione);
    sbEliminaRighePersonalizzazioneSub(ctx, "RICODE");
    sbAggiornaCausaliAccontoSub(ctx);
    if (pds::intero(b, sb::SB_ANNO) == ANNO_RECUPERO_IMPOSTE_FORFETARIE)
        sbRecuperoImposteForfetarieSub(ctx, b);
    if (ctx->motivoRifiuto[0] != '\0') return;
    sbRicalcoloCompletoBustaSub(ctx, altriDati, 0);
    if (ctx->motivoRifiuto[0] != '\0') return;
    ctx->flagDifferito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE);
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && fnIsBustaSecondariaSub(b) == 0 &&
        pds::lettera(b, sb::SB_CONGUAGLIO) == 'C')
        sbInserisciCausaleRICODESub(ctx, b);
}

int32_t fnGestioneDopoCase(void** ambiente, char* hostRecord) {
    const int32_t campo =
        hostRecord == nullptr ? 0 : pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
    if (campo != CAMPO_RISULTATO_CONGUAGLIO) return 0;
    conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        sbContributoSuRisultatoSub(ctx);
        return 0;
    });
    return 0;
}

int32_t fnGestioneTestata(void** ambiente, char* hostRecord) {
    const int32_t modo =
        hostRecord == nullptr ? 0 : pds::host_busta::leggiParola(hostRecord, bh::BH_MODO);
    conRicalcolo(
        ambiente, hostRecord, true,
        [](CalcoloBustaSubContext* ctx) { sbGestioneTestataSub(ctx, ctx->altriDati); }, true,
        modo == MODO_CALCOLO_MASSIVO ? 0 : 1);
    return 0;
}

}  // namespace kal::collab

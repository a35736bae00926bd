#include "collab_payslip/interfaccia/data_fine_periodo_sub.hpp"

#include <vector>

#include "collab_payslip/causali/preparazione_causali_sub.hpp"
#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/marche_conguaglio_sub.hpp"
#include "collab_payslip/interfaccia/cornice_esportazione_sub.hpp"
#include "collab_payslip/interfaccia/scansioni_buste_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "collab_payslip/testata/giorni_detrazione_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/labor/contratti_collaborazione.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace co = pds::contratt;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace host = pds::host_busta::host;

// The message box's row of the period checks.
constexpr int RIGA_CONTROLLI_PERIODO = 4;

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

// Tells the period check's message with its code; `rifiuta` marks the date refused.
void avviso(int codice, const char* testo, bool rifiuta, int& esito) {
    fnMessaggioSub(RIGA_CONTROLLI_PERIODO, codice, 0, 12, testo);
    if (rifiuta) esito = 1;
}

}  // namespace

int fnControllaDataFinePeriodoSub(CalcoloBustaSubContext* ctx, int32_t finePrecedente) {
    char* b = ctx->busta;
    if (pds::data(b, sb::SB_DATA_CESSAZIONE) != 0)
        return fnControllaDataFineCollaborazioneSub(ctx, finePrecedente);
    // The end date was taken away: no adjustment at the end of the collaboration.
    if (finePrecedente != 0) sbRipristinaCausaliAddizionaliSub(ctx);
    pds::setLettera(b, sb::SB_FINE_COLLABORAZIONE, ' ');
    if (vuoto(pds::lettera(b, sb::SB_FLAG_HOST)) || ctx->flagHost3 == 'S')
        pds::setLettera(b, sb::SB_CONGUAGLIO, ' ');
    ctx->flagDifferito = ' ';
    sbAzzeraDatiConguaglio(ctx);
    ctx->conguaglioDifferito = ctx->conguaglioDifferitoFase = 0;
    ctx->codiceElaborazione = ctx->flagSalvataggio = 0;
    pds::setIntero(b, sb::SB_CODICE_ELABORAZIONE, 0);
    return 0;
}

int fnControllaDataFineCollaborazioneSub(CalcoloBustaSubContext* ctx, int32_t finePrecedente) {
    char* b = ctx->busta;
    const int32_t fine = pds::data(b, sb::SB_DATA_CESSAZIONE);
    const core::DataCivile f = core::dataDaNumero(fine);
    const int annoBusta = pds::intero(b, sb::SB_ANNO);
    const int meseBusta = pds::intero(b, sb::SB_MESE);
    const bool decesso = pds::lettera(ctx->anagrafica, sd::SD_STATO) == '5';
    int esito = 0;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) != '5') {
        std::vector<char> contratto(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
        if (labor::stores::fnLeggiContrattoCollaborazioneW32(
                pds::intero(b, sb::SB_ANNO_CONTRATTO), pds::intero(b, sb::SB_COLLABORATORE),
                pds::intero(b, sb::SB_NUMERO_CONTRATTO), contratto.data(), 1) == 0)
            return 1;
        if (fine < pds::data(contratto.data(), co::CO_DATA_INIZIO)) {
            fnMessaggioSub(0, 0, 0, 12,
                           "La data di fine collaborazione risulta essere antecedente alla data "
                           "di inizio collaborazione.");
            esito = 1;
        }
    }
    if (meseBusta < f.mese && f.anno == annoBusta) {
        avviso(14,
               decesso ? "Il mese di Decesso risulta essere successivo rispetto al mese di "
                         "elaborazione della Busta Paga.\nIn questa condizione non \xe8 possibile "
                         "elaborare la busta con conguaglio di fine rapporto."
                       : "Il mese di fine Collaborazione risulta essere successivo rispetto al "
                         "mese di elaborazione della Busta Paga.\nIn questa condizione non \xe8 "
                         "possibile elaborare la busta con conguaglio di fine rapporto.",
               true, esito);
    } else if (f.anno > annoBusta) {
        avviso(17,
               decesso ? "L'anno  di Decesso risulta essere diverso rispetto all'anno di "
                         "elaborazione della Busta Paga."
                       : "L'anno di fine Collaborazione risulta essere diverso rispetto all'anno "
                         "di elaborazione della Busta Paga.",
               true, esito);
    } else if (f.anno < annoBusta) {
        avviso(decesso ? 13 : 11,
               decesso ? "L'anno di Decesso risulta essere antecedente rispetto all'anno di "
                         "elaborazione della Busta Paga.\nIn questa condizione non risulta "
                         "possibile eseguire le operazioni di conguaglio."
                       : "L'anno di fine Collaborazione risulta essere antecedente rispetto "
                         "all'anno di elaborazione della Busta Paga.\nIn questa condizione non "
                         "risulta possibile eseguire le operazioni di conguaglio.",
               true, esito);
    } else if (f.mese < meseBusta) {
        if (fnBusteDopoFineCollaborazioneSub(ctx) != 0)
            avviso(14,
                   "Non \xe8 possibile eseguire il conguaglio differito poich\xe8 tra la data di "
                   "fine Collaborazione ed il periodo di elaborazione della presente busta, sono "
                   "presenti delle buste paga.",
                   true, esito);
        else
            avviso(14,
                   decesso ? "Il mese di Decesso risulta essere antecedente rispetto al mese di "
                             "elaborazione della Busta Paga.\nIn questa condizione in Busta Paga "
                             "saranno erogati soltanto gli oneri non goduti ed aggiuntivi."
                           : "Il mese di Fine Collaborazione risulta antecedente rispetto al mese "
                             "di elaborazione della Busta Paga.\nIn questa condizione in Busta "
                             "Paga saranno erogati soltanto gli oneri non goduti ed aggiuntivi.",
                   false, esito);
    }
    if (decesso) {
        // The death is marked even on a date refused.
        pds::setLettera(b, sb::SB_COLLABORATORE_CESSATO, 'S');
        return esito;
    }
    if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S') return esito;
    // The deferred adjustment at the end of the collaboration.
    pds::setLettera(b, sb::SB_CONGUAGLIO, 'C');
    if (finePrecedente != 0 && finePrecedente != fine) {
        sbRipristinaCausaliAddizionaliSub(ctx);
        ctx->conguaglioDifferitoFase = 1;
    } else if (pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO) != meseBusta &&
               fnPreparaCausaliBustaSub(ctx, 1) != 0) {
        // The surtax and tax-assistance items could not be brought up to date (told).
        esito = 1;
    }
    return esito;
}

void sbElaboraDataFinePeriodoSub(CalcoloBustaSubContext* ctx, char* altriDati, int32_t flagHost) {
    char* b = ctx->busta;
    const int32_t fine = pds::data(b, sb::SB_DATA_CESSAZIONE);
    if (fine != 0 && core::dataDaNumero(fine).mese != pds::intero(b, sb::SB_MESE)) {
        sbAzzeraGiorniDetrazioneSub(ctx);
        return;
    }
    const bool ricalcola =
        flagHost != 0 || fnSenzaDetrazioniSub(ctx) ||
        fnMessaggioSub(18, 11, flagHost, 76,
                       "Si vogliono interamente ricalcolare i giorni deduzione/detrazione?") == 0;
    if (!ricalcola) return;
    sbImpostaGiorniDetrazioneSub(ctx);
    if (pds::lettera(b, sb::SB_GENERE) == 'B' && pds::lettera(b, sb::SB_RICALCOLABILE) != 'N')
        sbCalcolaDetrazioniMeseSub(ctx, altriDati);
}

int32_t fnControllaDataFinePeriodo(void** ambiente, char* hostRecord) {
    if (hostRecord == nullptr) return 0;
    const int32_t precedente =
        pds::data(host::operazione(hostRecord), bho::BHO_DATA_FINE_PRECEDENTE);
    return conContesto(ambiente, hostRecord, 0, [precedente](CalcoloBustaSubContext* ctx) {
        if (fnCaricaDatiCalcoloSub(ctx, pds::intero(ctx->busta, sb::SB_ANNO), ctx->altriDati) != 0)
            return 1;
        return fnControllaDataFinePeriodoSub(ctx, precedente);
    });
}

void sbElaboraDataFinePeriodo(void** ambiente, char* hostRecord) {
    if (hostRecord == nullptr) return;
    const int32_t flag = pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
    conContesto(ambiente, hostRecord, 0, [flag](CalcoloBustaSubContext* ctx) {
        sbElaboraDataFinePeriodoSub(ctx, ctx->altriDati, flag);
        return 0;
    });
}

}  // namespace kal::collab

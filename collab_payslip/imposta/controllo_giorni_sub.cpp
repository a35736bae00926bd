#include "collab_payslip/imposta/controllo_giorni_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/testata/giorni_detrazione_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;

// Two blanks after "inserito", as the message has always read.
constexpr const char* TESTO_SUPERIORE =
    "E' stato inserito  un numero di giorni superiore al totale giorni di calendario del periodo "
    "in elaborazione.";

bool contrattoAnnoPrecedente(const CalcoloBustaSubContext* ctx) {
    return pds::intero(ctx->busta, sb::SB_ANNO_CONTRATTO) < pds::intero(ctx->busta, sb::SB_ANNO);
}

}  // namespace

int fnControllaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    sbMesiDetrazioneAltreBusteSub(ctx);
    const int calcolati = fnGiorniDetrazioneContrattoSub(ctx, 1);
    const int calendario = fnGiorniCalendarioPeriodoSub(ctx);
    const int digitati = pds::intero(ctx->busta, sb::SB_GIORNI_DETRAZIONE);
    if (!contrattoAnnoPrecedente(ctx)) {
        if (digitati > calendario) {
            fnMessaggioSub(10, 35, 0, 12, TESTO_SUPERIORE);
            return 1;
        }
        if (digitati != calcolati)
            fnMessaggioSub(10, 33, 0, 12,
                           "E' stato inserito un numero di giorni diverso da quello calcolato per "
                           "il periodo in elaborazione.\nNessun controllo automatico verr\xe0 "
                           "eseguito per il  controllo del numero totale dei giorni di detrazione "
                           "annuali.");
    }
    sbCalcolaDetrazioniMeseSub(ctx, altriDati);
    return 0;
}

int fnControllaGiorniRetribuitiSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    sbMesiDetrazioneAltreBusteSub(ctx);
    fnGiorniDetrazioneContrattoSub(ctx, 1);
    const int calendario = fnGiorniCalendarioPeriodoSub(ctx);
    if (!contrattoAnnoPrecedente(ctx) && pds::intero(ctx->busta, sb::SB_GIORNI) > calendario) {
        fnMessaggioSub(10, 35, 0, 12, TESTO_SUPERIORE);
        return 1;
    }
    return 0;
}

}  // namespace kal::collab

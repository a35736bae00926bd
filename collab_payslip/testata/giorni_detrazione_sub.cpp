#include "collab_payslip/testata/giorni_detrazione_sub.hpp"

#include <cstring>
#include <vector>

#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/contratti_collaborazione.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace co = pds::contratt;

bool senzaDetrazioni(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_GIORNI) == 'N' &&
           pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONE_LAVORO) == 'N';
}

// Steps 3 to 6 of the new payslip's days.
void giorniNuovaBusta(CalcoloBustaSubContext* ctx, bool ogniGenere) {
    char* b = ctx->busta;
    fnCalcolaGiorniDetrazioneSub(ctx, 0);
    if (senzaDetrazioni(ctx)) pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
    if ((ogniGenere || pds::lettera(b, sb::SB_GENERE) == 'B') &&
        pds::intero(b, sb::SB_GIORNI_DETRAZIONE) <= 0)
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
    const int32_t fine = pds::data(b, sb::SB_DATA_CESSAZIONE);
    if (fine != 0) {
        const core::DataCivile f = core::dataDaNumero(fine);
        if (pds::intero(b, sb::SB_MESE) > f.mese || pds::intero(b, sb::SB_ANNO) > f.anno) {
            pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
            return;
        }
    }
    if (ctx->codiceElaborazione != 0) pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
    if (pds::intero(b, sb::SB_ANNO_CONTRATTO) < pds::intero(b, sb::SB_ANNO))
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
}

}  // namespace

int fnCalcolaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx, int modo) {
    char* b = ctx->busta;
    if (senzaDetrazioni(ctx)) return 0;
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int32_t fine = pds::data(b, sb::SB_DATA_CESSAZIONE);
    const bool tipo5 = principaleTipo5(ctx->busta);
    char mesi[12];
    int32_t inizioContratto = 0;
    if (tipo5) {
        sbMesiDetrazioneAltreBusteSub(ctx);
        std::memcpy(mesi, ctx->mesiDetrazione, 12);
        if (fine != 0) mesi[core::dataDaNumero(fine).mese - 1] = 'X';
    } else {
        const int annoContratto = pds::intero(b, sb::SB_ANNO_CONTRATTO);
        const int numero = pds::intero(b, sb::SB_NUMERO_CONTRATTO);
        std::vector<char> contratto(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
        if (annoContratto == 0 || numero == 0 ||
            labor::stores::fnLeggiContrattoCollaborazioneW32(annoContratto,
                                                             pds::intero(b, sb::SB_COLLABORATORE),
                                                             numero, contratto.data(), 1) == 0)
            return 0;
        inizioContratto = pds::data(contratto.data(), co::CO_DATA_INIZIO);
    }
    const int ricordati = pds::intero(b, sb::SB_GIORNI_DETRAZIONE);
    pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, 0);
    if (!tipo5) {
        if (ctx->mesiDetrazioneFissati == 1) {
            std::memcpy(mesi, ctx->mesiDetrazioneCopia, 12);
        } else {
            sbMesiDetrazioneBustaSub(mesi, b);
            std::memcpy(ctx->mesiDetrazione, mesi, 12);
            std::memcpy(ctx->mesiDetrazioneCopia, mesi, 12);
        }
    }
    const int32_t inizioPeriodo = pds::data(b, sb::SB_DATA_INIZIO);
    const int32_t finePeriodo = pds::data(b, sb::SB_DATA_FINE);
    const core::DataCivile periodo = core::dataDaNumero(inizioPeriodo);
    const core::DataCivile contratto = core::dataDaNumero(inizioContratto);
    int totale = 0;
    for (int m = 1; m <= 12; ++m) {
        if (mesi[m - 1] != 'X') continue;
        const int d = core::giorniNelMese(anno, m);
        core::DataCivile inizio;
        if (tipo5) {
            const core::DataCivile f = core::dataDaNumero(fine);
            inizio = {f.anno, f.mese, 1};
        } else if (inizioContratto != 0 && contratto.anno == anno && contratto.mese == m &&
                   (periodo.mese != m || contratto.giorno >= periodo.giorno)) {
            inizio = contratto;
        } else {
            inizio = periodo;
        }
        const int correzione = inizio.mese == m ? 1 - inizio.giorno : 0;
        int giorni;
        if (fine != 0 && core::dataDaNumero(fine).mese == m)
            giorni = core::dataDaNumero(fine).giorno + correzione;
        else if (finePeriodo != 0 && core::dataDaNumero(finePeriodo).mese == m)
            giorni = core::dataDaNumero(finePeriodo).giorno + correzione;
        else
            giorni = d + correzione;
        totale += giorni;
    }
    if (modo == 1) {
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, ricordati);
        return totale;
    }
    pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE, totale);
    return 0;
}

int fnGiorniDetrazioneContrattoSub(CalcoloBustaSubContext* ctx, int modo) {
    const int giorni = fnCalcolaGiorniDetrazioneSub(ctx, modo);
    if (modo == 0 &&
        pds::intero(ctx->busta, sb::SB_ANNO_CONTRATTO) < pds::intero(ctx->busta, sb::SB_ANNO))
        pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE, 0);
    return modo == 1 ? giorni : 0;
}

void sbImpostaGiorniDetrazioneSub(CalcoloBustaSubContext* ctx) {
    const char tipo = pds::lettera(ctx->busta, sb::SB_TIPO_COLLABORATORE);
    if (tipo == '3' || tipo == '2') {
        pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE, 0);
        return;
    }
    if (ctx->flagSalvataggio == 1 && pds::data(ctx->busta, sb::SB_DATA_CESSAZIONE) == 0) return;
    giorniNuovaBusta(ctx, false);
}

bool fnSenzaDetrazioniSub(const CalcoloBustaSubContext* ctx) {
    return senzaDetrazioni(ctx);
}

void sbAzzeraGiorniDetrazioneSub(CalcoloBustaSubContext* ctx) {
    pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE, 0);
}

void sbImpostaGiorniDetrazioneDIPSub(CalcoloBustaSubContext* ctx) {
    if (pds::data(ctx->busta, sb::SB_DATA_CESSAZIONE) == 0) return;
    pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE, 0);
    giorniNuovaBusta(ctx, true);
}

int fnGiorniCalendarioPeriodoSub(const CalcoloBustaSubContext* ctx) {
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    const core::DataCivile da = core::dataDaNumero(pds::data(ctx->busta, sb::SB_DATA_INIZIO));
    const core::DataCivile a = core::dataDaNumero(pds::data(ctx->busta, sb::SB_DATA_FINE));
    int somma = 0;
    for (int m = da.mese; m <= a.mese; ++m)
        somma += core::giorniNelMese(anno, m);
    return somma + a.giorno + 1 - da.giorno - core::giorniNelMese(anno, a.mese);
}

}  // namespace kal::collab

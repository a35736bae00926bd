#include "collab_payslip/interfaccia/ricalcolo_detrazioni_sub.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/interfaccia/gestione_busta_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/ricalcolo_detrazioni.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace sr = pds::sub_ricalcolo_detrazioni;

using Copia = std::pair<const pds::Campo*, const pds::Campo*>;

void copia(char* verso, const char* da, std::initializer_list<Copia> campi) {
    for (const auto& [v, d] : campi)
        pds::setDec(verso, *v, pds::dec(da, *d));
}

bool ammesso(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && fnIsBustaSecondariaSub(b) == 0)
        return false;
    const char tipo = pds::lettera(ctx->anagrafica, sd::SD_STATO);
    return tipo != '2' && tipo != '4' && tipo != '7';
}

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

}  // namespace

void sbDatiRicalcoloDetrazioniSub(CalcoloBustaSubContext* ctx, char* scambio, int proiezione,
                                  int aggiuntivi) {
    if (!ammesso(ctx)) return;
    char mesi[12];
    if (ctx->mesiDetrazioneFissati != 0) {
        std::memcpy(mesi, ctx->mesiDetrazioneCopia, sizeof mesi);
    } else {
        sbMesiDetrazioneBustaSub(mesi, ctx->busta);
        std::memcpy(ctx->mesiDetrazione, mesi, sizeof mesi);
        std::memcpy(ctx->mesiDetrazioneCopia, mesi, sizeof mesi);
    }
    sbCalcolaDetrazioniRicalcoloSub(ctx, scambio, proiezione, aggiuntivi, mesi);
    if (!fermato(ctx)) sbCompilaDatiRicalcoloDetrazioniSub(ctx, scambio);
}

void sbCompilaDatiRicalcoloDetrazioniSub(CalcoloBustaSubContext* ctx, char* scambio) {
    const char* b = ctx->busta;
    copia(scambio, b,
          {{&sr::RD_REDDITO, &sb::SB_REDDITO_DETRAZIONI},
           {&sr::RD_LAVORO_ANNO, &sbl::SBL_LAVORO_RICALCOLATA},
           {&sr::RD_CONIUGE_ANNO, &sbl::SBL_CONIUGE_RICALCOLATA},
           {&sr::RD_FIGLIO_IN_LUOGO_ANNO, &sbl::SBL_FIGLIO_IN_LUOGO_RICALCOLATA},
           {&sr::RD_FIGLI_ANNO, &sbl::SBL_FIGLI_RICALCOLATA},
           {&sr::RD_ALTRI_ANNO, &sbl::SBL_ALTRI_RICALCOLATA},
           {&sr::RD_BONUS_ANNO, &sbl::SBL_BONUS_RICALCOLATO},
           {&sr::RD_TRATTAMENTO_ANNO, &sbl::SBL_TRATTAMENTO_RICALCOLATO},
           {&sr::RD_ULTERIORE_ANNO, &sbl::SBL_ULTERIORE_RICALCOLATA},
           {&sr::RD_REDDITO_2, &sb::SB_REDDITO_DETRAZIONI_2},
           {&sr::RD_REDDITO_3, &sbl::SBL_REDDITO_DETRAZIONI_3}});
    pds::setLettera(scambio, sr::RD_DETRAZIONE_MINIMA, pds::lettera(b, sb::SB_DETRAZIONE_MINIMA));
    pds::setLettera(scambio, sr::RD_OPZIONE_REDDITO, pds::lettera(b, sb::SB_OPZIONE_REDDITO));
    pds::setDec(scambio, sr::RD_REDDITO_ANAGRAFICA,
                pds::dec(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI));
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(b, sb::SB_ANNO), pds::intero(b, sb::SB_COLLABORATORE), 1,
            1) != 0)
        return;
    copia(scambio, numerica.data(),
          {{&sr::RD_COMPILATO_LAVORO, &ns::NS_DETRAZIONE_LAVORO},
           {&sr::RD_COMPILATO_CONIUGE, &ns::NS_DETRAZIONE_CONIUGE},
           {&sr::RD_COMPILATO_FIGLIO_IN_LUOGO, &ns::NS_DETRAZIONE_FIGLIO_IN_LUOGO},
           {&sr::RD_COMPILATO_FIGLI, &ns::NS_DETRAZIONE_FIGLI},
           {&sr::RD_COMPILATO_ALTRI, &ns::NS_DETRAZIONE_ALTRI_FAMILIARI},
           {&sr::RD_COMPILATO_BONUS, &ns::NS_BONUS_ANNUALE},
           {&sr::RD_COMPILATO_TRATTAMENTO, &ns::NS_TRATTAMENTO_INTEGRATIVO},
           {&sr::RD_COMPILATO_ULTERIORE, &ns::NS_ULTERIORE_DETRAZIONE}});
}

void sbRicalcolaBustaDetrazioniSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                   const char* scambio, int registraLog) {
    if (!ammesso(ctx)) return;
    char* b = ctx->busta;
    copia(b, scambio,
          {{&sb::SB_REDDITO_DETRAZIONI, &sr::RD_REDDITO},
           {&sb::SB_REDDITO_DETRAZIONI_2, &sr::RD_REDDITO_2},
           {&sbl::SBL_REDDITO_DETRAZIONI_3, &sr::RD_REDDITO_3}});
    pds::setLettera(b, sb::SB_DETRAZIONE_MINIMA, pds::lettera(scambio, sr::RD_DETRAZIONE_MINIMA));
    pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE_ANNO, pds::intero(scambio, sr::RD_GIORNI_ANNO));
    pds::setLettera(b, sb::SB_OPZIONE_REDDITO, pds::lettera(scambio, sr::RD_OPZIONE_REDDITO));
    sbApplicaDetrazioniRicalcolateSub(ctx, altriDati, scambio, registraLog);
}

void sbApplicaDetrazioniRicalcolateSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                       const char* scambio, int registraLog) {
    char* b = ctx->busta;
    // The loader works in the context's own exchange record: the window's is a copy.
    const std::vector<char> finestra(scambio, scambio + LUNGHEZZA_RECORD);
    const char* s = finestra.data();
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(b, sb::SB_ANNO), altriDati) != 0) {
        if (!fermato(ctx))
            std::snprintf(ctx->motivoRifiuto, sizeof ctx->motivoRifiuto, "%s",
                          "Dati di calcolo del collaboratore non disponibili");
        return;
    }
    char* e = ctx->datiConguaglio;
    copia(b, b, {{&sb::SB_DETRAZIONE_LAVORO_SPETTANTE, &sbl::SBL_LAVORO_RICALCOLATA}});
    copia(e, b,
          {{&sc::SC_DETRAZIONE_CONIUGE, &sbl::SBL_CONIUGE_RICALCOLATA},
           {&sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO, &sbl::SBL_FIGLIO_IN_LUOGO_RICALCOLATA},
           {&sc::SC_DETRAZIONE_FIGLI, &sbl::SBL_FIGLI_RICALCOLATA},
           {&sc::SC_DETRAZIONE_ALTRI_FAMILIARI, &sbl::SBL_ALTRI_RICALCOLATA},
           {&sc::SC_BONUS_ANNUALE, &sbl::SBL_BONUS_RICALCOLATO},
           {&sc::SC_TRATTAMENTO_INTEGRATIVO, &sbl::SBL_TRATTAMENTO_RICALCOLATO},
           {&sc::SC_ULTERIORE_DETRAZIONE_ANNO, &sbl::SBL_ULTERIORE_RICALCOLATA}});
    copia(e, s, {{&sc::SC_DETRAZIONE_DL3_MESE, &sr::RD_ULTERIORE}});
    copia(b, s,
          {{&sb::SB_DETRAZIONE_LAVORO, &sr::RD_LAVORO},
           {&sb::SB_DETRAZIONE_CONIUGE, &sr::RD_CONIUGE},
           {&sb::SB_DETRAZIONE_FIGLIO_SOSTITUZIONE, &sr::RD_FIGLIO_IN_LUOGO},
           {&sb::SB_DETRAZIONE_FIGLI, &sr::RD_FIGLI},
           {&sb::SB_DETRAZIONE_ALTRI_FAMILIARI, &sr::RD_ALTRI}});
    sbRicalcoloCompletoBustaSub(ctx, altriDati, 0);
    if (registraLog != 0 && !fermato(ctx))
        calclog::riporta_db_log(ctx->log, b, 1, 0,
                                pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
}

int sbCompletaDetrazioniBustaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (ctx->modo == 2) return 0;
    const bool aggiornata = fnBustaAggiornataSub(b) != 0;
    if (ctx->modo == 1 &&
        (aggiornata || ctx->solaLettura != 0 || pds::lettera(b, sb::SB_SENZA_AVVISI) == 'S' ||
         pds::lettera(b, sb::SB_RICALCOLABILE) != 'S'))
        return 0;
    const bool meseAnnoPrecedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0;
    const bool conguaglio =
        pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' &&
        !(meseAnnoPrecedente && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S');
    if (pds::lettera(ctx->ditta, pds::sub_ditte::DS_RICALCOLO_DETRAZIONI) != 'S' ||
        pds::intero(b, sb::SB_ANNO) < 2007 || conguaglio || pds::lettera(b, sb::SB_GENERE) == 'A' ||
        (pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONE_LAVORO) != 'S' &&
         pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'S'))
        return 0;
    std::vector<char> scambio(LUNGHEZZA_RECORD, '\0');
    char* s = scambio.data();
    pds::setLettera(s, sr::RD_DETRAZIONE_MINIMA, pds::lettera(b, sb::SB_DETRAZIONE_MINIMA));
    pds::setLettera(s, sr::RD_OPZIONE_REDDITO, pds::lettera(b, sb::SB_OPZIONE_REDDITO));
    sbDatiRicalcoloDetrazioniSub(ctx, s, aggiornata ? 0 : 1, 0);
    if (fermato(ctx)) return 1;
    copia(s, b,
          {{&sr::RD_REDDITO, &sb::SB_REDDITO_DETRAZIONI},
           {&sr::RD_REDDITO_2, &sb::SB_REDDITO_DETRAZIONI_2},
           {&sr::RD_REDDITO_3, &sbl::SBL_REDDITO_DETRAZIONI_3}});
    sbRicalcolaBustaDetrazioniSub(ctx, ctx->altriDati, s, 0);
    if (fermato(ctx)) return 1;
    // The previous year's adjustment month: the surtaxes still to withhold are what that
    // adjustment left, as the employees' payroll takes them.
    if (meseAnnoPrecedente) {
        pds::setDec(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE,
                    pds::dec(b, sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA) -
                        pds::dec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA));
        pds::setDec(b, sb::SB_SALDO_ADDIZIONALE_COMUNALE,
                    pds::dec(b, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA) -
                        pds::dec(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA));
    }
    return 0;
}

}  // namespace kal::collab

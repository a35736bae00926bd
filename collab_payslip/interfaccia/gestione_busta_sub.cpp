#include "collab_payslip/interfaccia/gestione_busta_sub.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "collab_payslip/contesto/bus_causa_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/controllo_giorni_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/interfaccia/apertura_busta_sub.hpp"
#include "collab_payslip/interfaccia/controlli_causale_sub.hpp"
#include "collab_payslip/interfaccia/cornice_esportazione_sub.hpp"
#include "collab_payslip/interfaccia/gestione_causale_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_detrazioni_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_no_tax_sub.hpp"
#include "collab_payslip/interfaccia/salva_busta_sub.hpp"
#include "collab_payslip/interfaccia/sequenza_busta_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "collab_payslip/testata/contratto_busta_sub.hpp"
#include "collab_payslip/testata/giorni_detrazione_sub.hpp"
#include "collab_payslip/testata/mesi_erogazione_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::collab {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace sb = pds::sub_buste;
namespace host = pds::host_busta::host;

// The order of the host decimals as the context keeps them (the inverse of the set-up's copy).
constexpr int ordineTotaliHost[NUMERO_TOTALI_HOST] = {0,  2,  3,  4,  5, 10, 11, 12, 13, 14,
                                                      15, 16, 17, 18, 6, 7,  8,  9,  1};

void riportaRisultati(const CalcoloBustaSubContext* ctx, char* hostRecord) {
    char* op = host::operazione(hostRecord);
    // The first operation buffer holds a pay-item record of the payslip: its note lines.
    std::memcpy(pds::posto(pds::posto(op, bho::BHO_BUFFER_1), pds::cbuste::CB_RIGHE_NOTE),
                ctx->righeNote, sizeof ctx->righeNote);
    for (int i = 0; i < NUMERO_TOTALI_HOST; ++i)
        std::memcpy(pds::posto(op, bho::BHO_IMPORTI_RIPORTATI, i),
                    ctx->totaliHost[ordineTotaliHost[i]], 7);
    *pds::posto(op, bho::BHO_TERZO_SEGNO_CONGUAGLIO) = ctx->flagHost3;
}

// The end of a change: done (-1) and no archive failed meanwhile, what it wrote is committed;
// else, or when the commit fails (told), it is dropped and the operation answers 0.
int32_t concludi(isam::AmbitoModifica& ambito, int32_t esito, long guasti, const char* operazione) {
    char testo[200];
    if (esito == -1 && isam::guastiArchivi() != guasti) {
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> di un archivio durante %s della busta: operazione non "
                      "riuscita.",
                      isam::ultimoGuastoArchivi(), operazione);
        sbErroreSub(testo);
        esito = 0;
    }
    if (esito != -1) {
        ambito.annulla();
        return esito;
    }
    if (const int e = ambito.chiudi(); e != 0) {
        sbErroreRegistrazioneSub(e, operazione);
        return 0;
    }
    return esito;
}

}  // namespace

void sbErroreRegistrazioneSub(int errore, const char* operazione) {
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Errore <%d> nella registrazione degli archivi durante %s della busta: "
                  "operazione non riuscita.",
                  errore, operazione);
    sbErroreSub(testo);
}

isam::AmbitoModifica ambitoOperazioneSub(const char* hostRecord) {
    const int azienda =
        hostRecord != nullptr ? pds::host_busta::leggiParola(hostRecord, bh::BH_AZIENDA) : 0;
    char collaboratori[32], lavoro[32];
    std::snprintf(collaboratori, sizeof collaboratori, "/usr/sub/%04d", azienda);
    std::snprintf(lavoro, sizeof lavoro, "/usr/lav/%04d", azienda);
    return isam::AmbitoModifica({collaboratori, lavoro});
}

int32_t fnSalvaBustaPaga(void** ambiente, char* hostRecord) {
    isam::AmbitoModifica ambito = ambitoOperazioneSub(hostRecord);
    const long guasti = isam::guastiArchivi();
    const int32_t esito = conContesto(
        ambiente, hostRecord, 0,
        [hostRecord](CalcoloBustaSubContext* ctx) { return fnSalvaBustaPagaSub(ctx, hostRecord); });
    return concludi(ambito, esito, guasti, "il salvataggio");
}

int32_t fnCancellaBusta(void** ambiente, char* hostRecord) {
    isam::AmbitoModifica ambito = ambitoOperazioneSub(hostRecord);
    const long guasti = isam::guastiArchivi();
    const int32_t esito = conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnCancellaBustaSub(ctx);
    });
    return concludi(ambito, esito, guasti, "la cancellazione");
}

int32_t fnGestioneEsc(void** ambiente, char* hostRecord) {
    isam::AmbitoModifica ambito = ambitoOperazioneSub(hostRecord);
    const long guasti = isam::guastiArchivi();
    const int32_t esito = conContesto(ambiente, hostRecord, 1, [](CalcoloBustaSubContext* ctx) {
        return fnAnnullaModificheBustaSub(ctx, ctx->altriDati) == 0 ? -1 : 1;
    });
    // A failed abandon is told to the caller, with every archive as it was.
    return concludi(ambito, esito, guasti, "l'annullamento delle modifiche") == -1 ? 0 : 1;
}

int32_t fnControllaGGDetrazione(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnControllaGiorniDetrazioneSub(ctx, ctx->altriDati);
    });
}

int32_t fnControllaGGRetribuiti(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnControllaGiorniRetribuitiSub(ctx, ctx->altriDati);
    });
}

int32_t fnTotalizzaGGDetrazioni(void** ambiente, char* hostRecord) {
    const int32_t modo =
        hostRecord == nullptr ? 0 : pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
    return conContesto(ambiente, hostRecord, 0, [modo](CalcoloBustaSubContext* ctx) {
        return fnGiorniDetrazioneContrattoSub(ctx, modo);
    });
}

int32_t fnVerificaPrecedenteBusta(void** ambiente, char* hostRecord) {
    conContesto(ambiente, hostRecord, 0,
                [](CalcoloBustaSubContext* ctx) { return sbMesiDetrazioneAltreBusteSub(ctx); });
    return 0;
}

void sbCalcolaDetrazioniAssegni(void** ambiente, char* hostRecord) {
    conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        sbCalcolaDetrazioniMeseSub(ctx, ctx->altriDati);
        return 0;
    });
}

int32_t fnControllaContrattoSelezionato(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnContrattoSelezionatoSub(ctx, ctx->busta, ctx->anagrafica);
    });
}

int32_t fnCalcolaCompenso(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnCompensoDaContrattoSub(ctx, ctx->busta);
    });
}

int32_t fnSettaiMesi(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return sbImpostaMesiBustaSub(ctx->busta);
    });
}

int32_t fnControllaAlmenoUnMesediErogazione(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnAlmenoUnMeseBustaSub(ctx->busta);
    });
}

namespace {

char* bufferOperazione(char* hostRecord, const pds::Campo& buffer) {
    return pds::posto(host::operazione(hostRecord), buffer);
}

int32_t flagArgomento(const char* hostRecord) {
    return pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
}

}  // namespace

int32_t fnCTRLCodiceCausale(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 1, [hostRecord](CalcoloBustaSubContext* ctx) {
        return fnControllaCodiceCausaleSub(ctx, bufferOperazione(hostRecord, bho::BHO_BUFFER_1),
                                           bufferOperazione(hostRecord, bho::BHO_BUFFER_2));
    });
}

int32_t fnVerificaGGHH(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 1, [hostRecord](CalcoloBustaSubContext* ctx) {
        return fnVerificaGiorniOreCausaleSub(
            ctx, bufferOperazione(hostRecord, bho::BHO_BUFFER_1), flagArgomento(hostRecord));
    });
}

int32_t fnVerificaImportoCausale(void** ambiente, char* hostRecord) {
    conContesto(ambiente, hostRecord, 1, [hostRecord](CalcoloBustaSubContext* ctx) {
        if (fnCaricaDatiCalcoloSub(ctx, pds::intero(ctx->busta, sb::SB_ANNO), ctx->altriDati) ==
            0)
            sbVerificaImportoCausaleSub(ctx, bufferOperazione(hostRecord, bho::BHO_BUFFER_1),
                                        flagArgomento(hostRecord));
        return 1;
    });
    return 1;
}

namespace {

int32_t rigaArgomento(const char* hostRecord) {
    return hostRecord == nullptr ? -1 : flagArgomento(hostRecord);
}

}  // namespace

int32_t fnGestioneCausale(void** ambiente, char* hostRecord) {
    const int32_t n = rigaArgomento(hostRecord);
    conRicalcolo(ambiente, hostRecord, true, [hostRecord, n](CalcoloBustaSubContext* ctx) {
        std::memcpy(ctx->recordScambio, bufferOperazione(hostRecord, bho::BHO_BUFFER_1),
                    LUNGHEZZA_RECORD);
        fnGestioneCausaleSub(ctx, n, pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_2),
                             ctx->altriDati);
        std::memcpy(bufferOperazione(hostRecord, bho::BHO_BUFFER_2), ctx->recordScambio,
                    LUNGHEZZA_RECORD);
    });
    return 1;
}

void sbEliminaCausale(void** ambiente, char* hostRecord) {
    const int32_t n = rigaArgomento(hostRecord);
    conRicalcolo(ambiente, hostRecord, true, [n](CalcoloBustaSubContext* ctx) {
        sbEliminaCausaleSub(ctx, n, ctx->altriDati);
    });
}

void sbCalcolaImporti(void** ambiente, char* hostRecord) {
    conRicalcolo(ambiente, hostRecord, false, [](CalcoloBustaSubContext* ctx) {
        sbRicalcoloCompletoBustaSub(ctx, ctx->altriDati, 0);
    });
}

void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord) {
    conRicalcolo(ambiente, hostRecord, false, [](CalcoloBustaSubContext* ctx) {
        sbRicalcoloCompletoBustaSub(ctx, ctx->altriDati, 1);
    });
}

void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord) {
    conRicalcolo(ambiente, hostRecord, false, [](CalcoloBustaSubContext* ctx) {
        sbRicalcolaImpostaDopoModificaDetrazioniSub(ctx, ctx->altriDati);
    });
}

void sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [hostRecord](CalcoloBustaSubContext* ctx) {
            char* finestra = bufferOperazione(hostRecord, bho::BHO_BUFFER_1);
            sbDatiRicalcoloDetrazioniSub(
                ctx, finestra, flagArgomento(hostRecord),
                pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_2));
        },
        false);
}

void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [hostRecord](CalcoloBustaSubContext* ctx) {
            sbRicalcolaBustaDetrazioniSub(ctx, ctx->altriDati,
                                          bufferOperazione(hostRecord, bho::BHO_BUFFER_1), 1);
        },
        false);
}

void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [hostRecord](CalcoloBustaSubContext* ctx) {
            sbFinestraNoTaxAreaSub(ctx, bufferOperazione(hostRecord, bho::BHO_BUFFER_1),
                                   flagArgomento(hostRecord));
        },
        false);
}

void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [hostRecord](CalcoloBustaSubContext* ctx) {
            sbFinestraNoTaxFamilySub(ctx, bufferOperazione(hostRecord, bho::BHO_BUFFER_1),
                                     flagArgomento(hostRecord));
        },
        false);
}

void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [](CalcoloBustaSubContext* ctx) { sbRicalcolaBustaNoTaxAreaSub(ctx); }, false);
}

void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord) {
    conRicalcolo(
        ambiente, hostRecord, false,
        [](CalcoloBustaSubContext* ctx) { sbRicalcolaBustaNoTaxFamilySub(ctx); }, false);
}

int32_t fnIsBustaSecondariaSub(const char* busta) {
    return pds::lettera(busta, sb::SB_GENERE) == 'B' && pds::intero(busta, sb::SB_NUMERO) == 0 ? 0
                                                                                               : 1;
}

namespace {

int32_t gestioneBusta(void** ambiente, char* hostRecord) {
    // Value-initialised: every member of the context starts at zero.
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    char* tabella = fnTabellaRigheHostSub(ambiente);
    if (tabella != nullptr) std::memcpy(ctx->righe, tabella, sizeof ctx->righe[0] * NUMERO_RIGHE);
    // A company or a collaborator that cannot be read (the set-up showed why) is a failure, not a
    // payslip done.
    if (fnInizializzaContestoSub(ctx.get(), hostRecord, 1) == 0) {
        sbPreparaBusCausaTemporaneoSub();
        return 1;
    }
    ctx->busta[LUNGHEZZA_RECORD - 1] = ' ';
    const auto copiaRighe = [&] {
        if (tabella != nullptr)
            std::memcpy(tabella, ctx->righe, sizeof ctx->righe[0] * NUMERO_RIGHE);
    };
    int esito = 0;
    if (ctx->modo == 0) {
        esito = fnGestioneBustaNuovaSub(ctx.get());
    } else if (ctx->modo == 1) {
        esito = fnGestioneBustaApriSub(ctx.get());
    } else if (ctx->modo != 2) {
        // A mode no step handles changes nothing.
        sbRifiutaCalcoloSub(ctx.get(), "Modo di elaborazione della busta non previsto");
        esito = 1;
    }
    if (esito != 0) {
        copiaRighe();
        sbPreparaBusCausaTemporaneoSub();
        return esito;
    }
    riportaRisultati(ctx.get(), hostRecord);
    if (ctx->solaLettura == 0) sbRicalcoloFinaleBustaSub(ctx.get(), ctx->altriDati);
    if (sbCompletaDetrazioniBustaSub(ctx.get()) != 0) {
        copiaRighe();
        sbPreparaBusCausaTemporaneoSub();
        return 1;
    }
    if (!((ctx->modo == 1 && ctx->solaLettura != 0) || ctx->modo == 2))
        calclog::riporta_db_log(ctx->log, ctx->busta, 1, 1,
                                pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
    copiaRighe();
    // The pay items' detail has its temporary archive for the entries that follow.
    sbPreparaBusCausaTemporaneoSub();
    return 0;
}

}  // namespace

int32_t fnGestioneBusta(void** ambiente, char* hostRecord) {
    if (hostRecord == nullptr) return 0;
    // The company's archives stay open from the set-up of the context to the payslip's end, what
    // the payslip reads again and again is read once, and what it writes reaches the archives
    // whole when it is done or not at all when it stopped.
    isam::AmbitoModifica ambito = ambitoOperazioneSub(hostRecord);
    const labor::AmbitoLettureBusta letture;
    const long guasti = isam::guastiArchivi();
    const int32_t esito = gestioneBusta(ambiente, hostRecord);
    // The computation is done at 0, the end of a change at -1.
    const int32_t fine = concludi(ambito, esito == 0 ? -1 : esito, guasti, "il calcolo");
    if (fine == -1) return 0;
    return esito != 0 ? esito : 1;
}

}  // namespace kal::collab

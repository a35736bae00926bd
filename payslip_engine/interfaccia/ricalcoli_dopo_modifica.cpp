#include "payslip_engine/interfaccia/ricalcoli_dopo_modifica.hpp"

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/causali/restituzione_congedo_parentale.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_family.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "payslip_engine/testata/tipo_conguaglio.hpp"
#include "platform/base/memoria.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace bho = pds::busta_host_operazione;
using core::Dec;

// The log sections of the TFR hours quota and of the INPS contributions, carried back one by one
// after the quota was changed.
constexpr int SEZIONE_LOG_QUOTA_TFR = 76;
constexpr int SEZIONE_LOG_CONTRIBUTI_INPS = 96;

// The recalculations that do not load the payslip's header themselves.
constexpr int SENZA_TESTATA = -1;

// The frame of the recalculations: the routines they need checked, the context built from the
// host record with its loads and the grid, the payslip's header reloaded, the body, the grid
// copied back. A context that cannot be set up copies nothing back.
// The body answers false when the complete recalculation stopped: the host record and the grid
// then go back as they came.
template <typename Corpo>
void cornice(void** ambiente, char* hostRecord, int modoTestata, Corpo corpo) {
    GuardiaModalitaWeb guardiaWeb;
    if (hostRecord == nullptr) return;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return;
    CalcoloBustaContext* ctx = contesto.get();
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    // The context works on the host record's slots in place.
    const std::vector<char> recordPrima(hostRecord, hostRecord + host::DIMENSIONE);
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return;
    // A header that cannot be loaded abandons the operation as a stopped recalculation does.
    if ((modoTestata != SENZA_TESTATA &&
         fnCaricaTestataBusta(ctx, ctx->altriDatiBusta, pds::intero(ctx->recordBusta, bu::BU_ANNO),
                              modoTestata) != 0) ||
        !corpo(ctx)) {
        std::memcpy(hostRecord, recordPrima.data(), recordPrima.size());
        return;
    }
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
}

// The frame of the data operations: the context built from the host record, the layout cleared
// in its result block, the block filled and handed to the host whole (all 2,048 bytes of the
// host's first operation buffer that it covers), the grid copied back.
template <typename Riempi>
void corniceDati(void** ambiente, char* hostRecord, std::span<const pds::Campo> layout,
                 Riempi riempi) {
    GuardiaModalitaWeb guardiaWeb;
    if (hostRecord == nullptr) return;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return;
    CalcoloBustaContext* ctx = contesto.get();
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return;
    char* blocco = ctx->ricalcoloNoTax.blocco;
    for (const pds::Campo& campo : layout) {
        switch (campo.tipo) {
            case pds::TipoCampo::Decimale:
                pds::setDec(blocco, campo, Dec{});
                break;
            case pds::TipoCampo::Testo:
                std::memset(pds::posto(blocco, campo), ' ', campo.lunghezza);
                break;
            default:
                pds::setIntero(blocco, campo, 0);
                break;
        }
    }
    riempi(ctx, leggiParola(hostRecord, bh::BH_ARGOMENTO_1));
    std::memcpy(pds::posto(host::operazione(hostRecord), bho::BHO_BUFFER_1), blocco,
                sizeof ctx->ricalcoloNoTax.blocco);
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
}

// The recalculations over figures the user changed (No Tax deductions, deductions): a payslip
// already carried onto the numeric sheet is not recalculated (the complete recalculation would
// leave it as it is), so nothing of it is changed either.
bool ricalcolabile(const CalcoloBustaContext* ctx) {
    if (fnIsBustaAggiornata(ctx->recordBusta) == 0) return true;
    sbErroreBusta(99,
                  "La busta e' gia' stata riportata sulla scheda numerica: non puo' essere "
                  "ricalcolata.");
    return false;
}

// The complete recalculation over the figures the user set, the host's flag; false when it
// stopped.
bool ricalcoloSenzaImportiManuali(CalcoloBustaContext* ctx, char* hostRecord) {
    if (sbRicalcoloCompletoBusta(ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE, 0) !=
        0)
        return false;
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
    return true;
}

// The complete recalculation keeping the manual amounts, the host's flag, the final
// recalculation; false when the complete recalculation stopped.
bool ricalcoloConImportiManuali(CalcoloBustaContext* ctx, char* hostRecord) {
    if (sbRicalcoloCompletoBusta(ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE, 1) !=
        0)
        return false;
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
    sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
    return true;
}

// The allowance total of the payslip.
void totaleAssegni(char* busta) {
    pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG,
                pds::dec(busta, bu::BU_IMPORTO_CIG) + pds::dec(busta, bu::BU_TOTALE_TIPO_2) +
                    pds::dec(busta, bu::BU_IMPORTO_CIG_2) + pds::dec(busta, bu::BU_TOTALE_TIPO_1));
}

}  // namespace

bool sbImpostaNettaDopoModificaDetrazioni(CalcoloBustaContext* ctx, char* altriDati, char* sbuste) {
    char* busta = ctx->recordBusta;
    if (fnIsBustaAggiornata(busta) != 0) return false;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') {
        totaleAssegni(busta);
        return false;
    }
    const Dec lorda = pds::dec(busta, bu::BU_IMPOSTA_LORDA);
    char detrazioni[7];
    Dec{}.salva(detrazioni, 7);
    sbSommaCampiGruppoBusta(busta, sbuste, detrazioni, 1);
    char netta[7];
    lorda.salva(netta, 7);
    sbSottraiCampiGruppoBusta(busta, sbuste, netta, 1);
    if (lorda > Dec::carica(detrazioni, 7)) {
        pds::setDec(altriDati, ab::AB_IMPOSTA_NEGATIVA, Dec{});
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec::carica(netta, 7));
    } else {
        // The deductions the gross tax cannot absorb.
        pds::setDec(altriDati, ab::AB_IMPOSTA_NEGATIVA, Dec{} - Dec::carica(netta, 7));
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
    }
    pds::setDec(ctx->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2, Dec{});
    sbConguagliaUDATT(ctx, busta, ctx->datiNuovoConguaglio);
    totaleAssegni(busta);
    sbAllineaCampiImpostaBusta(ctx);
    return true;
}

bool sbRicalcolaImpostaDopoModificaDetrazioni(CalcoloBustaContext* ctx, char* altriDati,
                                              char* sbuste, char* bustece) {
    if (!sbImpostaNettaDopoModificaDetrazioni(ctx, altriDati, sbuste)) return true;
    return sbRicalcoloCompletoBusta(ctx, altriDati, sbuste, bustece, 0) == 0;
}

void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, 0,
            [&](CalcoloBustaContext* ctx) { return ricalcoloConImportiManuali(ctx, hostRecord); });
}

void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        ctx->interruttore = 1;
        if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
            ctx->cessazioneConPresenze = 1;
        if (!sbRicalcolaImpostaDopoModificaDetrazioni(ctx, ctx->altriDatiBusta, ctx->datiSBuste,
                                                      ctx->datiBusteCE))
            return false;
        sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
        scriviParola(hostRecord, bh::BH_INTERRUTTORE, 0);
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return true;
    });
}

void sbRicalcolaDopoModificaOreQuotaTFRcINPS(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        if (!ricalcoloConImportiManuali(ctx, hostRecord)) return false;
        const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
        for (int sezione : {SEZIONE_LOG_QUOTA_TFR, SEZIONE_LOG_CONTRIBUTI_INPS})
            calclog::riporta_db_logSingoloIndice(fnLogCalcoliContesto(ctx), ctx->recordBusta, 0, 0,
                                                 sezione, ditta);
        return true;
    });
}

void sbRicalcolaDopoModificaRestituzCongedoParentale(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        sbRestituzioneCongedoParentale(ctx, ctx->recordDitta, ctx->recordBusta);
        return ricalcoloConImportiManuali(ctx, hostRecord);
    });
}

void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, SENZA_TESTATA, [](CalcoloBustaContext* ctx) {
        fnDeterminaFlagTipoConguaglio(ctx, ctx->recordBusta);
        return true;
    });
}

void sbRicalcolaDopoModificaANFPeriodiPrec(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        ctx->interruttore = 1;
        if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
            ctx->cessazioneConPresenze = 1;
        sbImpostaCausaleAnfapp(ctx);
        // The arrears the payslip's own scan found stand again as the payslip's totals; those of
        // the recomputed months reach it through its pay items.
        char* sbuste = ctx->datiSBuste;
        pds::setDec(sbuste, pds::sbuste::SB_TOTALE_TIPO_2, Dec{});
        pds::setDec(sbuste, pds::sbuste::SB_TOTALE_TIPO_1, Dec{});
        char* positivi = pds::posto(sbuste, pds::sbuste::SB_TOTALE_TIPO_2);
        char* negativi = pds::posto(sbuste, pds::sbuste::SB_TOTALE_TIPO_1);
        fnTotaliArretratiAnfBusAnfp(ctx->recordBusta, positivi, negativi);
        fnTotaliArretratiIncrementoBusAnfp(ctx->recordBusta, positivi, negativi);
        if (!sbRicalcolaImpostaDopoModificaDetrazioni(ctx, ctx->altriDatiBusta, sbuste,
                                                      ctx->datiBusteCE))
            return false;
        sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
        scriviParola(hostRecord, bh::BH_INTERRUTTORE, 0);
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return true;
    });
}

void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord) {
    corniceDati(ambiente, hostRecord, pds::ricalcolo_notax::campi,
                [](CalcoloBustaContext* ctx, int ricalcolaReddito) {
                    sbCalcolaDeduzioneNoTaxArea(ctx, ctx->recordBusta, ricalcolaReddito);
                });
}

void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord) {
    corniceDati(ambiente, hostRecord, pds::ricalcolo_notax_family::campi,
                [](CalcoloBustaContext* ctx, int ricalcolaReddito) {
                    sbCalcolaDeduzioneNoTaxFamily(ctx, ctx->altriDatiBusta, ricalcolaReddito);
                });
}

void sbDatiRicalcoloNoTaxAreaLavStag(void** ambiente, char* hostRecord) {
    corniceDati(ambiente, hostRecord, pds::ricalcolo_notax_stagionale::campi,
                [](CalcoloBustaContext* ctx, int richiesta) {
                    char importo[7];
                    Dec{}.salva(importo, 7);
                    sbCalcolaDeduzioneNoTaxAreaLavStag(
                        ctx, ctx->recordBusta, ctx->datiNuovoConguaglio, importo, 1, richiesta, 1);
                });
}

void sbGiorniDeduzioneNoTaxAreaLavStag(void** ambiente, char* hostRecord) {
    corniceDati(ambiente, hostRecord, pds::ricalcolo_notax_stagionale::campi,
                [](CalcoloBustaContext* ctx, int richiesta) {
                    char* conguaglio = ctx->datiNuovoConguaglio;
                    sbCalcolaGiorniNoTaxAreaLavStag(ctx, ctx->recordBusta, conguaglio, 1,
                                                    richiesta);
                    sbCalcolaDeduzioneNoTaxAreaConguaglio(
                        ctx, ctx->recordBusta, conguaglio,
                        pds::intero(conguaglio, ab::AB_NC_GIORNI_STAGIONALE), 0,
                        pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_STAGIONALE));
                });
}

void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, SENZA_TESTATA, [&](CalcoloBustaContext* ctx) {
        if (!ricalcolabile(ctx)) return false;
        if (sbApplicaRicalcoloDetrazioni(
                ctx, ctx->altriDatiBusta,
                pds::posto(host::operazione(hostRecord), bho::BHO_BUFFER_1), 1) != 0)
            return false;
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return true;
    });
}

void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, TESTATA_CAMPI_QUALIFICA, [&](CalcoloBustaContext* ctx) {
        if (!ricalcolabile(ctx)) return false;
        char* busta = ctx->recordBusta;
        // The figures the user confirmed become the year's deduction of the new-adjustment data.
        sbRiportaNoTaxFamilyRicalcolata(ctx);
        pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'R');
        if (!ricalcoloSenzaImportiManuali(ctx, hostRecord)) return false;
        pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'M');
        return true;
    });
}

void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, TESTATA_CAMPI_QUALIFICA, [&](CalcoloBustaContext* ctx) {
        if (!ricalcolabile(ctx)) return false;
        char* busta = ctx->recordBusta;
        // The recomputed deduction becomes the one applied.
        sbRiportaNoTaxAreaRicalcolata(busta);
        pds::setLettera(busta, bu::BU_MODO_NOTAX, 'R');
        if (!ricalcoloSenzaImportiManuali(ctx, hostRecord)) return false;
        pds::setLettera(busta, bu::BU_MODO_NOTAX, 'M');
        return true;
    });
}

void sbRicalcolaBustaNoTaxAreaLavStag(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, TESTATA_CAMPI_QUALIFICA, [&](CalcoloBustaContext* ctx) {
        if (!ricalcolabile(ctx)) return false;
        if (pds::lettera(ctx->recordBusta, bu::BU_MODO_NOTAX) != 'M')
            pds::setLettera(ctx->recordBusta, bu::BU_MODO_NOTAX, 'R');
        return ricalcoloSenzaImportiManuali(ctx, hostRecord);
    });
}

void sbRicalcolaBustaDeduzioniNoTaxAreaLavStag(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, TESTATA_CAMPI_QUALIFICA, [&](CalcoloBustaContext* ctx) {
        if (!ricalcolabile(ctx)) return false;
        return ricalcoloSenzaImportiManuali(ctx, hostRecord);
    });
}

}  // namespace kal::payslip

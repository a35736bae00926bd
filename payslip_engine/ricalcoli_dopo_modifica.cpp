/*
 * Recalculates a payslip after the user has changed its deductions, TFR hours, parental leave or
 * family allowances by hand. Each entry point hands its own steps to one shared frame, which
 * builds the context from the host's record and grid, runs the steps and copies the rows back. The
 * order within the steps is the same: the changed data first, then the complete recalculation,
 * then the final one. A false from the steps means the complete recalculation did not finish, and
 * the frame then undoes the changes to the host's record.
 */
#include "payslip_engine/ricalcoli_dopo_modifica.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/anf_arretrati_busta.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/griglia_host.hpp"
#include "payslip_engine/gruppi_detrazioni.hpp"
#include "payslip_engine/guardie_fiscali.hpp"
#include "payslip_engine/imponibile_irpef.hpp"
#include "payslip_engine/log_calcoli.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/modalita_web.hpp"
#include "payslip_engine/restituzione_congedo_parentale.hpp"
#include "payslip_engine/ricalcolo_completo.hpp"
#include "payslip_engine/ricalcolo_finale.hpp"
#include "payslip_engine/testata_busta.hpp"
#include "payslip_engine/tracciato_host_busta.hpp"
#include "payslip_engine/ulteriore_detrazione.hpp"
#include "platform/base/memoria.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace ab = pds::abuste;
using core::Dec;

// The log sections of the TFR hours quota and of the INPS contributions, carried back one by one
// after the quota was changed.
constexpr int SEZIONE_LOG_QUOTA_TFR = 76;
constexpr int SEZIONE_LOG_CONTRIBUTI_INPS = 96;

// Called before anything has been changed, so a null routine costs the user a message and not a
// half-calculated payslip.
bool disponibile(const void* routine, const char* nome) {
    if (routine != nullptr) return true;
    const std::string testo = std::string("Ricalcolo della busta interrotto: la routine ") + nome +
                              " non e' ancora disponibile. La busta non e' stata ricalcolata.";
    sbErroreBusta(99, testo.c_str());
    return false;
}

// The frame of the recalculations: the routines they need checked, the context built from the
// host record with its loads and the grid, the payslip's header reloaded, the body, the grid
// copied back. A context that cannot be set up copies nothing back.
// The body answers false when the complete recalculation stopped: the host record and the grid
// then go back as they came.
template <typename Corpo>
void cornice(void** ambiente, char* hostRecord, Corpo corpo) {
    // A named local, so it stays alive until the frame returns, through each of the early exits as
    // well.
    GuardiaModalitaWeb guardiaWeb;
    const ServiziRicalcoliDopoModifica& s = serviziRicalcoliDopoModifica();
    if (hostRecord == nullptr ||
        !disponibile(reinterpret_cast<const void*>(s.sbRicalcoloCompletoBusta),
                     "sbRicalcoloCompletoBusta") ||
        !disponibile(reinterpret_cast<const void*>(s.sbRicalcoloFinaleBusta),
                     "sbRicalcoloFinaleBusta"))
        return;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return;
    CalcoloBustaContext* ctx = contesto.get();
    // The context gets its own copy of the rows, so the host's grid stays untouched until the last
    // line of this function.
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    // The context works on the host record's slots in place.
    const std::vector<char> recordPrima(hostRecord, hostRecord + host::DIMENSIONE);
    // Comes after the snapshot above, because from here on the context writes into the host's
    // record.
    if (fnInizializzaContestoBusta(ctx, hostRecord, 1) == 0) return;
    if (fnCaricaTestataBusta(ctx, ctx->altriDatiBusta, pds::intero(ctx->recordBusta, bu::BU_ANNO),
                             0) == 0 &&
        !corpo(ctx)) {
        // Only the record has to be put back; the rows changed so far are in the context's copy,
        // which is dropped with the context.
        std::memcpy(hostRecord, recordPrima.data(), recordPrima.size());
        return;
    }
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
}

// The complete recalculation keeping the manual amounts, the host's flag, the final
// recalculation; false when the complete recalculation stopped.
bool ricalcoloConImportiManuali(CalcoloBustaContext* ctx, char* hostRecord) {
    // The final 1 in the call below is what keeps the manual amounts; the deductions path passes 0
    // instead.
    const ServiziRicalcoliDopoModifica& s = serviziRicalcoliDopoModifica();
    if (s.sbRicalcoloCompletoBusta(ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE,
                                   1) != 0)
        return false;
    // Written before the final recalculation, so the host receives the flag as the complete one
    // left it.
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
    s.sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
    return true;
}

// The allowance total of the payslip.
void totaleAssegni(char* busta) {
    // Rebuilt from its four parts at each call and not added to, so calling it twice gives the
    // same total.
    pds::setDec(busta, bu::BU_2073,
                pds::dec(busta, bu::BU_859) + pds::dec(busta, bu::BU_TOTALE_TIPO_2) +
                    pds::dec(busta, bu::BU_440) + pds::dec(busta, bu::BU_TOTALE_TIPO_1));
}

}  // namespace

// The table is filled at first use and handed out by non-const reference, so an entry can be
// replaced or set to null; this is why callers test the pointers before using them.
ServiziRicalcoliDopoModifica& serviziRicalcoliDopoModifica() {
    static ServiziRicalcoliDopoModifica s = [] {
        ServiziRicalcoliDopoModifica r;
        r.sbRicalcoloCompletoBusta = sbRicalcoloCompletoBusta;
        r.sbRicalcoloFinaleBusta = sbRicalcoloFinaleBusta;
        return r;
    }();
    return s;
}

// Takes the deductions off the gross tax again, splits the outcome into tax due and unabsorbed
// deductions, and runs the complete recalculation on it. It reads the payslip through the context,
// so the other records passed in should belong to that same payslip. True also covers the cases
// where nothing had to be recalculated.
bool sbRicalcolaImpostaDopoModificaDetrazioni(CalcoloBustaContext* ctx, char* altriDati,
                                              char* sbuste, char* bustece) {
    char* busta = ctx->recordBusta;
    // An already updated payslip is left exactly as it is, and the caller still goes on as after a
    // success.
    if (fnIsBustaAggiornata(busta) != 0) return true;
    // Without 'S' the tax is not worked out again; the allowances may have changed all the same,
    // so their total is refreshed.
    if (pds::lettera(busta, bu::BU_106) != 'S') {
        totaleAssegni(busta);
        return true;
    }
    auto* completo = serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta;
    // Tested before the first tax field is written, so a stop here leaves the payslip's tax as it
    // was.
    if (!disponibile(reinterpret_cast<const void*>(completo), "sbRicalcoloCompletoBusta"))
        return false;
    const Dec lorda = pds::dec(busta, bu::BU_IMPOSTA_LORDA);
    char detrazioni[7];
    Dec{}.salva(detrazioni, 7);
    sbSommaCampiGruppoBusta(busta, sbuste, detrazioni, 1);
    // Starts from the gross tax and has the same group of deductions subtracted, so it may fall
    // below zero; the sum taken above serves for the comparison.
    char netta[7];
    lorda.salva(netta, 7);
    sbSottraiCampiGruppoBusta(busta, sbuste, netta, 1);
    // With gross tax 1000 and deductions of 600, the tax due is 400 and the unabsorbed part 0.
    // With gross tax 500 it is the other way round: net is -100, so 100 is stored as unabsorbed
    // and the tax due is 0. Equal amounts take the second branch and leave both at zero.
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
    // Needed here as well, since the early return that refreshes the total was not taken.
    totaleAssegni(busta);
    sbAllineaCampiImpostaBusta(ctx);
    // The routine answers 0 for success, which is turned into true for the frame. The last
    // argument is 0, unlike in ricalcoloConImportiManuali.
    return completo(ctx, altriDati, sbuste, bustece, 0) == 0;
}

// Has no change of its own to apply first: the manual amounts are already in the record and grid
// the frame loads.
void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord,
            [&](CalcoloBustaContext* ctx) { return ricalcoloConImportiManuali(ctx, hostRecord); });
}

void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, [&](CalcoloBustaContext* ctx) {
        // Set for the length of the recalculation only; the host's copy of the switch is put back
        // to 0 at the end.
        ctx->interruttore = 1;
        if (pds::lettera(ctx->recordBusta, bu::BU_1920) == 'S') ctx->cessazioneConPresenze = 1;
        // A false must leave at once: the final recalculation would otherwise work on figures of
        // an interrupted one, and the frame relies on this answer to restore the record.
        if (!sbRicalcolaImpostaDopoModificaDetrazioni(ctx, ctx->altriDatiBusta, ctx->datiSBuste,
                                                      ctx->datiBusteCE))
            return false;
        serviziRicalcoliDopoModifica().sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
        scriviParola(hostRecord, bh::BH_INTERRUTTORE, 0);
        // Here the flag is written after the final recalculation, so a change made by that step
        // reaches the host too.
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return true;
    });
}

void sbRicalcolaDopoModificaOreQuotaTFRcINPS(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, [&](CalcoloBustaContext* ctx) {
        // The log sections are carried back only after a recalculation that finished, so they do
        // not describe figures that the frame has withdrawn.
        if (!ricalcoloConImportiManuali(ctx, hostRecord)) return false;
        const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
        for (int sezione : {SEZIONE_LOG_QUOTA_TFR, SEZIONE_LOG_CONTRIBUTI_INPS})
            calclog::riporta_db_logSingoloIndice(fnLogCalcoliContesto(ctx), ctx->recordBusta, 0, 0,
                                                 sezione, ditta);
        return true;
    });
}

void sbRicalcolaDopoModificaRestituzCongedoParentale(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, [&](CalcoloBustaContext* ctx) {
        // Runs before the recalculation, so that whatever it changes in the context is already
        // there when the totals are formed.
        sbRestituzioneCongedoParentale(ctx, ctx->recordDitta, ctx->recordBusta);
        return ricalcoloConImportiManuali(ctx, hostRecord);
    });
}

void sbRicalcolaDopoModificaANFPeriodiPrec(void** ambiente, char* hostRecord) {
    cornice(ambiente, hostRecord, [&](CalcoloBustaContext* ctx) {
        ctx->interruttore = 1;
        if (pds::lettera(ctx->recordBusta, bu::BU_1920) == 'S') ctx->cessazioneConPresenze = 1;
        // Precedes the tax step, because the pay items must be in place when the complete
        // recalculation inside it runs.
        sbImpostaCausaleAnfapp(ctx);
        // The arrears the payslip's own scan found stand again as the payslip's totals; those of
        // the recomputed months reach it through its pay items.
        char* sbuste = ctx->datiSBuste;
        // Both totals are cleared before the two scans below, so arrears stored by an earlier
        // calculation cannot remain in them.
        pds::setDec(sbuste, pds::sbuste::SB_TOTALE_TIPO_2, Dec{});
        pds::setDec(sbuste, pds::sbuste::SB_TOTALE_TIPO_1, Dec{});
        char* positivi = pds::posto(sbuste, pds::sbuste::SB_TOTALE_TIPO_2);
        char* negativi = pds::posto(sbuste, pds::sbuste::SB_TOTALE_TIPO_1);
        // The two calls receive the same pair of fields, allowances first and their increase
        // second; the pointers lead straight into the context's record, so nothing has to be
        // copied back.
        fnTotaliArretratiAnfBusAnfp(ctx->recordBusta, positivi, negativi);
        fnTotaliArretratiIncrementoBusAnfp(ctx->recordBusta, positivi, negativi);
        // The family allowances share this step with the deductions: it refreshes the allowance
        // total even on a payslip whose tax is not recalculated.
        if (!sbRicalcolaImpostaDopoModificaDetrazioni(ctx, ctx->altriDatiBusta, sbuste,
                                                      ctx->datiBusteCE))
            return false;
        serviziRicalcoliDopoModifica().sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 1);
        // Reached on success only; after a stop the frame restores the whole record, this word
        // included.
        scriviParola(hostRecord, bh::BH_INTERRUTTORE, 0);
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return true;
    });
}

}  // namespace kal::payslip

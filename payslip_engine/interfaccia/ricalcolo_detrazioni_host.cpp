/*
 * Works a payslip's tax deductions out again for the desk, and applies the amounts once confirmed.
 * fnDatiRicalcoloDetrazioni runs the deduction driver on the context's payslip and gathers
 * recomputed and recorded amounts in one data record; sbApplicaRicalcoloDetrazioni writes such a
 * record back and runs the complete recalculation. fnImpostaRicalcoloDetrazioniFamiliari chains
 * the two without the desk, when the previous base payslip, the end of a fixed term or the company
 * asks for it. The payslip's BU_RICALCOLO fields link the two steps: the driver must have filled
 * them before the apply step reads them. The two exports at the end build a context of their own
 * from what the host passes.
 */
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/familiari_cambiati.hpp"
#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/ricalcoli_dopo_modifica.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/base/memoria.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/dati_ricalcolo_detrazioni.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dr = pds::dati_ricalcolo_detrazioni;
namespace nu = pds::numerica;
namespace ab = pds::abuste;
namespace sb = pds::sbuste;
using core::Dec;

// Blank is either a space or a zero byte, since a zero-filled record that was not written to holds
// the latter.
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

// The payslips whose deductions the desk does not recalculate: the main payslip of a category '5'
// employee, an employee of status '2', '4' or '7', a company shifting the month of an employee
// hired in it.
bool esclusa(CalcoloBustaContext* ctx) {
    // Category '5' is read from the payslip, while the statuses below come from the employee's
    // master: the two letters belong to different records and are not interchangeable.
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0)
        return true;
    const char stato = pds::lettera(ctx->anagraficaDipendente, di::DIP_CLASSE_LAVORATORE);
    if (stato == '2' || stato == '4' || stato == '7') return true;
    return fnOpzioneDittaDataDipendenteMese(ctx) != 0;
}

// The annual bonus due: with the year's adjustment made in another payslip, the table's annual
// bonus of the next year's record when the employee is entitled and the adjustment's income and
// tax allow it (nothing otherwise); without it, the bonus the recalculation computed.
void bonusAnnuale(CalcoloBustaContext* ctx, char* busta, char* conguaglio) {
    Dec reddito, imposta, detrazione;
    // The call also hands back the income, tax and deduction of that other adjustment; they are
    // used only when it returns 1.
    if (fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, conguaglio, &reddito, &imposta,
                                 &detrazione) != 1) {
        pds::setDec(conguaglio, ab::AB_NC_BONUS_SPETTANTE, pds::dec(busta, bu::BU_RICALCOLO_BONUS));
        return;
    }
    // Zeroed before the tests, so that each early return below, and a table that cannot be read,
    // leaves no bonus due instead of an earlier figure.
    pds::setDec(conguaglio, ab::AB_NC_BONUS_SPETTANTE, Dec{});
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // Months are counted as year * 12 + month so that one comparison covers the window: May 2014
    // gives 24173 and June 2020 gives 24246, both admitted, while July 2020 gives 24247 and is
    // refused.
    const int mesi = anno * 12 + pds::intero(busta, bu::BU_MESE);
    char supplementare[4096] = {};
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare, anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return;
    // Besides the 'S' mark and the window, the income must be above zero and not over the year's
    // limit, and the tax must strictly exceed the deduction: 500 of tax against 500 of deduction
    // gives nothing.
    if (pds::lettera(supplementare, pds::dipa::DA_BONUS_IRPEF) != 'S' || mesi < 2014 * 12 + 5 ||
        mesi > 2020 * 12 + 6 || reddito.zero() || reddito > fnLimiteSuperioreBonus(anno) ||
        !(imposta > detrazione))
        return;
    char tabella[LUNGHEZZA_DETRAZ] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(anno + 1, 0, 'I', "/usr/base/detraz", tabella,
                                            fnIsBustaAggiornata(busta) == 0 ? 1 : 0) == 1)
        pds::setDec(conguaglio, ab::AB_NC_BONUS_SPETTANTE,
                    pds::dec(tabella, pds::detraz::DZ_BONUS_ANNUALE));
}

}  // namespace

// The amounts pass through the payslip: the driver leaves its yearly results there and the lines
// after it copy them into `uscita`. A null argument or an excluded payslip also returns 0, with
// `uscita` left as the caller prepared it, so 0 alone does not prove that the data were filled.
int fnDatiRicalcoloDetrazioni(CalcoloBustaContext* ctx, char* uscita, int ricalcola,
                              int contaGiorni) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || uscita == nullptr) return 0;
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (esclusa(ctx)) return 0;

    // A further payslip of the month whose other payslips already carry the deductions takes
    // the recorded amounts.
    int bustaUlteriore = 0;
    // Payslip number 0 skips the search and keeps the mark at 0. For the others only the mark
    // matters here; the two day counts are required by the call and then dropped.
    if (pds::intero(busta, bu::BU_NUMERO) != 0) {
        int giorni = 0, giorniAssegni = 0;
        fnGiorniAltreBusteMese(ctx, &giorni, &giorniAssegni, &bustaUlteriore);
    }
    // Must come before the copies below, which read the recomputed fields of the payslip. `uscita`
    // is handed to the driver as well, so codes the caller has already put there are within its
    // reach.
    const int esito = sbCalcolaDetrazioniDipendenteFamiliari(
        ctx, busta, uscita, ctx->altriDatiBusta, pds::intero(busta, bu::BU_ANNO), ricalcola,
        bustaUlteriore, 0, DETRAZIONI_RICALCOLO, contaGiorni);

    // What the payslip holds and the employee's data record, beside the recomputed amounts.
    pds::setDec(uscita, dr::DRD_REDDITO_COMPLESSIVO, pds::dec(busta, bu::BU_REDDITO_NOTAX));
    // The order is work, spouse, child in place of spouse, children, other relatives. The list of
    // recorded amounts further down keeps the same order, so that index k means the same deduction
    // in both arrays of the output; a change to one needs the same change to the other.
    const pds::Campo* spettanti[5] = {&bu::BU_RICALCOLO_LAVORO, &bu::BU_RICALCOLO_CONIUGE,
                                      &bu::BU_RICALCOLO_FIGLIO_CONIUGE, &bu::BU_RICALCOLO_FIGLI,
                                      &bu::BU_RICALCOLO_ALTRI};
    for (int k = 0; k < 5; ++k)
        pds::setDec(uscita, dr::DRD_DETRAZIONI_SPETTANTI, pds::dec(busta, *spettanti[k]), k);
    // A blank code on the payslip does not overwrite the one already in `uscita`; the income code
    // below follows the same rule.
    if (!vuoto(pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE)))
        pds::setLettera(uscita, dr::DRD_CODICE_MINIMO,
                        pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE));
    pds::setDec(uscita, dr::DRD_REDDITO_ANAGRAFICA, pds::dec(anagrafica, di::DIP_REDDITO_PRESUNTO));
    pds::setDec(uscita, dr::DRD_BONUS_SPETTANTE, pds::dec(busta, bu::BU_RICALCOLO_BONUS));
    if (!vuoto(pds::lettera(busta, bu::BU_SGRAVIO_L)))
        pds::setLettera(uscita, dr::DRD_CODICE_REDDITO, pds::lettera(busta, bu::BU_SGRAVIO_L));
    pds::setDec(uscita, dr::DRD_REDDITO_DETRAZIONI, pds::dec(busta, bu::BU_REDDITO_BONUS));
    pds::setDec(uscita, dr::DRD_REDDITO_ESCLUSO, pds::dec(busta, bu::BU_REDDITO_AGGIUNTO));
    pds::setDec(uscita, dr::DRD_CREDITO_SPETTANTE, pds::dec(busta, bu::BU_RICALCOLO_CREDITO));
    pds::setDec(uscita, dr::DRD_ULTERIORE_SPETTANTE, pds::dec(busta, bu::BU_RICALCOLO_ULTERIORE));

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    namespace lf = labor::files;
    char record[4096] = {};
    // Each archive read stands on its own: when one fails, its fields in `uscita` stay as they
    // were, the other reads still take place and the result returned is still the driver's.
    if (lf::fnLAVAccessoNumericaDipendentiW32(record, anno, dipendente, 1, 0) == 0) {
        const pds::Campo* registrati[5] = {&nu::NU_DETRAZIONE_LAVORO, &nu::NU_DETRAZIONE_CONIUGE,
                                           &nu::NU_DETRAZIONE_FIGLIO_CONIUGE,
                                           &nu::NU_DETRAZIONE_FIGLI, &nu::NU_DETRAZIONE_ALTRI};
        for (int k = 0; k < 5; ++k)
            pds::setDec(uscita, dr::DRD_DETRAZIONI_NUMERICA, pds::dec(record, *registrati[k]), k);
    }
    // One buffer serves three different records in turn, so it is cleared to keep bytes of the
    // previous one from being read under the next layout.
    std::memset(record, 0, sizeof record);
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(record, anno, dipendente, 1, 0) == 0)
        pds::setDec(uscita, dr::DRD_BONUS_DATI_SUPPLEMENTARI,
                    pds::dec(record, pds::dipa::DA_BONUS_REGISTRATO));
    std::memset(record, 0, sizeof record);
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(record, anno, dipendente, 1, 0) == 0) {
        pds::setDec(uscita, dr::DRD_CREDITO_DATI_C,
                    pds::dec(record, pds::dipc::DC_CREDITO_DL32020));
        pds::setDec(uscita, dr::DRD_ULTERIORE_DATI_C,
                    pds::dec(record, pds::dipc::DC_ULTERIORE_DETRAZIONE));
    }
    return esito;
}

// Order matters: income and codes first, then the header if asked, the year's amounts, the month's
// amounts, and the complete recalculation last, over a payslip that already holds them all. A
// return of 1 does not undo what was written to the context before the stop.
int sbApplicaRicalcoloDetrazioni(CalcoloBustaContext* ctx, char* altriDati, const char* dati,
                                 int stato) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || dati == nullptr) return 0;
    if (esclusa(ctx)) return 0;
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_REDDITO_NOTAX, pds::dec(dati, dr::DRD_REDDITO_COMPLESSIVO));
    pds::setLettera(busta, bu::BU_MINIMO_DETRAZIONE, pds::lettera(dati, dr::DRD_CODICE_MINIMO));
    pds::setIntero(busta, bu::BU_GIORNI_NOTAX, pds::intero(dati, dr::DRD_GIORNI));
    pds::setLettera(busta, bu::BU_SGRAVIO_L, pds::lettera(dati, dr::DRD_CODICE_REDDITO));
    pds::setDec(busta, bu::BU_REDDITO_BONUS, pds::dec(dati, dr::DRD_REDDITO_DETRAZIONI));
    pds::setDec(busta, bu::BU_REDDITO_AGGIUNTO, pds::dec(dati, dr::DRD_REDDITO_ESCLUSO));
    // With `stato` 0 the header is not loaded again, which is how the end-of-calculation step
    // calls this. The load comes after the income and codes are set and before the amounts due are
    // stored.
    if (stato == 1 && fnCaricaTestataBusta(ctx, altriDati, pds::intero(busta, bu::BU_ANNO), 0) != 0)
        return 1;

    // The year's deductions due, as the recalculation computed them.
    char* conguaglio = ctx->datiNuovoConguaglio;
    // The work deduction due has its field in the payslip itself; the four family ones go into the
    // new-adjustment record. The source is the payslip's recomputed fields, not `dati`, so a
    // change the user makes to the yearly figures in `dati` has no effect here.
    pds::setDec(busta, bu::BU_DETRAZIONE_LAVORO_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_LAVORO));
    pds::setDec(conguaglio, ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_CONIUGE));
    pds::setDec(conguaglio, ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_FIGLIO_CONIUGE));
    pds::setDec(conguaglio, ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_FIGLI));
    pds::setDec(conguaglio, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_ALTRI));
    // Called after the header load, since it reads the payslip's recomputed bonus and may replace
    // it with the table's.
    bonusAnnuale(ctx, busta, conguaglio);
    char* sbuste = ctx->datiSBuste;
    pds::setDec(sbuste, sb::SB_CREDITO_DL32020_SPETTANTE,
                pds::dec(busta, bu::BU_RICALCOLO_CREDITO));
    pds::setDec(sbuste, sb::SB_ULTERIORE_SPETTANTE, pds::dec(busta, bu::BU_RICALCOLO_ULTERIORE));
    // Unlike the two amounts due above, this one is the recalculated figure carried by `dati`.
    pds::setDec(sbuste, sb::SB_ULTERIORE_DETRAZIONE, pds::dec(dati, dr::DRD_ULTERIORE_RICALCOLATA));

    // The month's deductions the user confirmed.
    pds::setDec(busta, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE,
                pds::dec(dati, dr::DRD_LAVORO_RICALCOLATA));
    pds::setDec(busta, bu::BU_DETRAZIONE_CONIUGE, pds::dec(dati, dr::DRD_CONIUGE_RICALCOLATA));
    pds::setDec(busta, bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE,
                pds::dec(dati, dr::DRD_FIGLIO_CONIUGE_RICALCOLATA));
    pds::setDec(busta, bu::BU_DETRAZIONE_FIGLI, pds::dec(dati, dr::DRD_FIGLI_RICALCOLATA));
    pds::setDec(busta, bu::BU_DETRAZIONE_ALTRI_FAMILIARI,
                pds::dec(dati, dr::DRD_ALTRI_RICALCOLATA));

    // Anything written to the payslip after this point is not covered by the recalculation, so new
    // amounts belong above it.
    if (sbRicalcoloCompletoBusta(ctx, altriDati, sbuste, ctx->datiBusteCE, 0) != 0) return 1;
    // The log is carried over only after a recalculation that succeeded, and only for the desk's
    // call.
    if (stato == 1)
        calclog::riporta_db_log(fnLogCalcoliContesto(ctx), busta, 0, 0,
                                pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA));
    return 0;
}

namespace {

// The last base payslip the walk of the year's earlier payslips meets.
struct UltimaBustaBase {
    char* uscita;
    int trovata = 0;
};

// Each payslip met overwrites the one before, so the last one remains when the walk ends. The
// destination must hold a whole payslip record of the layout's length.
int fnTieniBustaBase(char* busta, void* dati) {
    auto* ultima = static_cast<UltimaBustaBase*>(dati);
    std::memcpy(ultima->uscita, busta, static_cast<std::size_t>(bu::tracciato.lunghezza));
    ultima->trovata = 1;
    return 1;
}

// The deferred early-year month: a January or February payslip of a company that makes the
// previous year's tax adjustment in that month.
bool meseConguaglioDifferito(const CalcoloBustaContext* ctx, const char* busta) {
    // With the company's adjustment month set to 2, a February payslip qualifies and a January one
    // does not; with it set to 12, no payslip does, because only months 1 and 2 are considered.
    const int mese = pds::intero(busta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
}

}  // namespace

int fnLeggiBustaBasePrecedente(const char* busta, char* uscita) {
    if (busta == nullptr || uscita == nullptr) return 0;
    // `uscita` is written only by the callback, so it keeps its earlier content when nothing is
    // found; callers must test the result before reading it.
    UltimaBustaBase ultima{uscita};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, fnTieniBustaBase, &ultima);
    return ultima.trovata;
}

int fnRichiestaRicalcoloDetrazioni(const char* anagrafica, const char* busta,
                                   const char* datiNuovoConguaglio) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    std::vector<char> precedente(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    // No previous payslip, or companion data that cannot be read, is not an answer in itself: the
    // check goes on to the end of the fixed term.
    if (fnLeggiBustaBasePrecedente(busta, precedente.data()) == 1) {
        std::vector<char> altri(static_cast<std::size_t>(labor::files::LUNGHEZZA_RECORD_BUSTA),
                                '\0');
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(precedente.data(), altri.data(),
                                                        labor::files::MODO_LEGGI, 0) == 0 &&
            pds::lettera(altri.data(), ab::AB_RICALCOLA_GIORNI_DETRAZIONE) == 'S')
            return 1;
    }
    const bool aTermine =
        pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S' ||
        fnIsDipendenteQualificaEsclusa(anagrafica, busta, datiNuovoConguaglio) != 0;
    // A zero date means no end is recorded and asks for nothing. The comparison is strict: for a
    // period ending on 31 March, an end on 30 March gives 1 and an end on 31 March gives 0.
    const int32_t fine = pds::data(anagrafica, di::DIP_FINE_TEMPO_DETERMINATO);
    return aTermine && fine != 0 && fine < pds::data(busta, bu::BU_PERIODO_FINE) ? 1 : 0;
}

int fnImpostaRicalcoloDetrazioniFamiliari(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                                          const char* anagrafica, const char* ditta) {
    if (ctx == nullptr || busta == nullptr || altriDati == nullptr || anagrafica == nullptr ||
        ditta == nullptr)
        return 0;
    // An opened payslip is worked again only when it asked for it and may still change; the runs
    // over the employees leave the step to the payslip's own operations.
    if (ctx->modoHost == 1) {
        // These refusals, like the one for the other host modes below, come before the flag is
        // written, so the companion data keep the flag they had. Host mode 0 skips both and goes
        // straight on.
        if (fnIsBustaAggiornata(busta) != 0 || ctx->flagVariazione != 0 ||
            pds::lettera(busta, bu::BU_RIMBORSI_ASSISTENZA) == 'S' ||
            pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S')
            return 0;
    } else if (ctx->modoHost != 0) {
        return 0;
    }
    const bool richiesta =
        fnRichiestaRicalcoloDetrazioni(anagrafica, busta, ctx->datiNuovoConguaglio) == 1;
    // Written before the remaining conditions, so it is recorded even when no recalculation
    // follows. The employee's next base payslip reads it: an 'S' stored in March makes April's
    // request 1, April then stores 'S', and the request passes on to May in the same way.
    pds::setLettera(altriDati, ab::AB_RICALCOLA_GIORNI_DETRAZIONE, richiesta ? 'S' : 'N');

    // In the deferred month the fiscal-adjustment mark 'C' does not stop the step, because that
    // adjustment belongs to the previous year; only a termination adjustment does. In other months
    // the 'C' mark decides.
    const bool differito = meseConguaglioDifferito(ctx, busta);
    const bool conguaglio = differito ? pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S'
                                      : pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    if (!richiesta && pds::lettera(ditta, pds::ditte::DT_RICALCOLO_DETRAZIONI_FAMILIARI) != 'S')
        return 0;
    if (pds::intero(busta, bu::BU_ANNO) < 2007 || conguaglio ||
        pds::lettera(busta, bu::BU_GENERE) == 'A')
        return 0;
    // One of the two marks is enough to go on; the step is skipped only when neither is 'S'.
    if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) != 'S' &&
        pds::lettera(anagrafica, di::DIP_DETRAZIONI_FAMILIARI) != 'S')
        return 0;

    // The year's and the month's deductions worked out again from the payslip's own income and
    // codes, and applied as the desk would apply them.
    std::vector<char> dati(static_cast<std::size_t>(dr::tracciato.lunghezza), '\0');
    // Both codes are placed before the fill, which skips blank ones: the driver receives them, and
    // a space on the payslip goes back as a space, not as the buffer's zero byte.
    pds::setLettera(dati.data(), dr::DRD_CODICE_MINIMO,
                    pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE));
    pds::setLettera(dati.data(), dr::DRD_CODICE_REDDITO, pds::lettera(busta, bu::BU_SGRAVIO_L));
    // Days and codes are worked out again only for a payslip not yet posted, and the year's days
    // are not allowed to raise the days. For an excluded payslip this leaves the data empty, but
    // the apply step makes the same exclusion test and returns before writing them.
    fnDatiRicalcoloDetrazioni(ctx, dati.data(), fnIsBustaAggiornata(busta) == 0 ? 1 : 0, 0);
    pds::setDec(dati.data(), dr::DRD_REDDITO_COMPLESSIVO, pds::dec(busta, bu::BU_REDDITO_NOTAX));
    pds::setDec(dati.data(), dr::DRD_REDDITO_DETRAZIONI, pds::dec(busta, bu::BU_REDDITO_BONUS));
    pds::setDec(dati.data(), dr::DRD_REDDITO_ESCLUSO, pds::dec(busta, bu::BU_REDDITO_AGGIUNTO));
    if (sbApplicaRicalcoloDetrazioni(ctx, altriDati, dati.data(), 0) != 0) return 1;

    // A further payslip of a category '5' employee goes through the cost survey again.
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) != 0 &&
        fnAdeguaBustaPaga_RilSalari(ctx->anagraficaDipendente, std::atoi(ctx->codiceDittaTesto),
                                    busta, altriDati, ctx->datiNuovoConguaglio, ctx->recordRBuste,
                                    ctx->datiSBuste, 30, ctx, ctx->datiBusteCE) != 0)
        return 1;

    // In the deferred month the surcharges still to withhold are what the adjustment left.
    if (differito) {
        // The balance is withheld minus due, so a negative figure is what remains to be withheld:
        // 80 withheld against 100 due gives -20. The final recalculation step uses the same sign.
        pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                    pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA) -
                        pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE));
        pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
                    pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA) -
                        pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE));
    }
    return 0;
}

int sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord) {
    if (ambiente == nullptr || *ambiente == nullptr || hostRecord == nullptr) return 1;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return 1;
    // The owning handle releases the context on each return path below.
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 1;
    CalcoloBustaContext* ctx = contesto.get();
    // The grid goes into the context before the load and is copied back only at the end, so a load
    // that fails leaves the host's grid untouched.
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return 1;
    // The buffer lies inside the host's own operation record, so the results reach the host with
    // no further copy.
    char* uscita =
        pds::posto(host::operazione(hostRecord), pds::busta_host_operazione::BHO_BUFFER_1);
    // Here the year's payslips may raise the days, unlike in the automatic step. The driver's
    // result is not passed on: an excluded payslip also ends with 0, its buffer unchanged.
    fnDatiRicalcoloDetrazioni(ctx, uscita, leggiParola(hostRecord, pds::busta_host::BH_ARGOMENTO_1),
                              1);
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
    return 0;
}

int fnControllaComponentiFamiliari(const char* busta, int azienda, int avvisa) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr) return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    // A host record of the frame's own: the payslip in its slot, the company, no callback.
    std::vector<char> host(host::DIMENSIONE, '\0');
    // A full record's length is copied whatever the payslip contains, so `busta` must point to at
    // least DIMENSIONE_RECORD bytes. The caller's payslip is only read; the check works on this
    // copy.
    std::memcpy(pds::posto(host.data(), pds::busta_host::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), pds::busta_host::BH_AZIENDA, azienda);
    // The context is only initialised here, not loaded as in the export above, so the company, the
    // master and the supplementary data are read one by one below.
    fnInizializzaContestoBusta(ctx, host.data());
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    namespace lf = labor::files;
    // Year and employee come from the payslip in the context. Both records must be read before the
    // dependants are compared; if either is missing the answer is 0, the same value as for changed
    // dependants, and this function gives no message of its own.
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagraficaDipendente, anno, dipendente, 1,
                                                0) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(ctx->datiSupplementariDipendente, anno,
                                                             dipendente, 1, 0) != 0)
        return 0;
    return fnVerificaFamiliariACarico(ctx, avvisa);
}

}  // namespace kal::payslip

#include "collab_payslip/interfaccia/conguaglio_precedente_sub.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contributi/contributi_inps_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"
#include "collab_payslip/imposta/imposta_sub.hpp"
#include "collab_payslip/imposta/marche_conguaglio_sub.hpp"
#include "collab_payslip/imposta/netto_sub.hpp"
#include "collab_payslip/interfaccia/apertura_busta_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "collab_payslip/interfaccia/salva_busta_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;

// The stored log sections of the adjustment's figures: the year's tax, deductions and balance,
// the surtaxes and their balances.
constexpr int SEZIONI_LOG_CONGUAGLIO[] = {14, 15, 16, 17, 18, 49, 28, 24, 25, 30};

// The context and the caller's four records, kept while an earlier payslip of the month is
// computed in them, and given back afterwards (the reason of a stop is kept).
class ContestoSalvato {
  public:
    explicit ContestoSalvato(CalcoloBustaSubContext* ctx)
        : ctx_(ctx), copia_(std::make_unique<CalcoloBustaSubContext>(*ctx)) {
        for (std::size_t i = 0; i < record_.size(); ++i)
            record_[i].assign(puntatori()[i], puntatori()[i] + LUNGHEZZA_RECORD);
    }
    ~ContestoSalvato() {
        char motivo[sizeof ctx_->motivoRifiuto];
        std::memcpy(motivo, ctx_->motivoRifiuto, sizeof motivo);
        *ctx_ = *copia_;
        std::memcpy(ctx_->motivoRifiuto, motivo, sizeof motivo);
        for (std::size_t i = 0; i < record_.size(); ++i)
            std::memcpy(puntatori()[i], record_[i].data(), LUNGHEZZA_RECORD);
    }
    ContestoSalvato(const ContestoSalvato&) = delete;
    ContestoSalvato& operator=(const ContestoSalvato&) = delete;

  private:
    std::array<char*, 4> puntatori() const {
        return {ctx_->busta, ctx_->altriDati, ctx_->datiConguaglio, ctx_->datiRBuste};
    }
    CalcoloBustaSubContext* ctx_;
    std::unique_ptr<CalcoloBustaSubContext> copia_;
    std::array<std::vector<char>, 4> record_;
};

bool stessoMese(const char* r, const char* busta) {
    for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
        if (pds::intero(r, *c) != pds::intero(busta, *c)) return false;
    return pds::lettera(r, sb::SB_TIPO) == 'B' && pds::lettera(r, sb::SB_GENERE) == 'B';
}

// The earlier payslip with its companions rewritten. 0 written, 1 failure (shown).
int riscriviBusta(isam::ArchivioAperto& buste, std::vector<char>& r, char* datiConguaglio,
                  char* altriDati) {
    if (buste.riscrivi(r) != 0) {
        sbErroreSub(fmt::format("Errore <{}> in aggiornamento archivio: buste", buste.errore()));
        return 1;
    }
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), altriDati, 3, 1) != 0 ||
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), datiConguaglio, 3, 1) != 0) {
        sbErroreSub("Errore in aggiornamento archivio: abuste");
        return 1;
    }
    return 0;
}

}  // namespace

void sbCancellaLogConguaglioBustaSub(CalcoloBustaSubContext* ctx, const char* busta) {
    for (const int sezione : SEZIONI_LOG_CONGUAGLIO)
        calclog::cancella_campo_db_log(ctx->log, busta, sezione);
}

int fnAnnullaConguaglioBustaSub(CalcoloBustaSubContext* ctx, char* busta, char* datiConguaglio,
                                char* altriDati) {
    const ContestoSalvato salvato(ctx);
    char* b = ctx->busta;
    std::memcpy(b, busta, LUNGHEZZA_RECORD);
    std::memcpy(ctx->datiConguaglio, datiConguaglio, LUNGHEZZA_RECORD);
    std::memcpy(ctx->altriDati, altriDati, LUNGHEZZA_RECORD);
    // The stored records go into the variation archive first: they are what an undo gives back.
    if (fnCreaArchivioVariazioniSub() != 0 || fnSalvaVariazioneBustaSub(ctx) != 0) {
        sbRifiutaCalcoloSub(ctx, "Errore in scrittura archivio: varbu");
        return 1;
    }
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(b, sb::SB_COLLABORATORE), 1, 0) != 0) {
        sbRifiutaCalcoloSub(ctx, "Errore in lettura archivio: scheda numerica del collaboratore");
        return 1;
    }
    for (const pds::Campo* c :
         {&sb::SB_CONGUAGLIO, &sb::SB_FLAG_HOST, &sb::SB_RIPROPORZIONE_NO_TAX_AREA})
        pds::setLettera(b, *c, ' ');
    pds::setLettera(b, sb::SB_108, 'N');
    pds::setLettera(b, sb::SB_CONGUAGLIO_RICHIESTO, 'N');
    ctx->tipoConguaglio = ' ';
    sbAzzeraDatiConguaglio(ctx);
    // The credit the tax left; the adjustment data's own figures go with the adjustment's list.
    pds::setDec(b, sb::SB_CREDITO_RESIDUO, Dec{});
    char* e = ctx->datiConguaglio;
    pds::setIntero(e, sc::SC_GIORNI, 0);
    pds::setDec(e, sc::SC_IRPEF_NETTA, Dec{});
    pds::setDec(e, sc::SC_NETTO, Dec{});
    sbCancellaLogConguaglioBustaSub(ctx, b);
    calclog::backup_db_log(ctx->log, b, 1);
    sbRicalcoloBustaConguaglioSub(ctx, ctx->altriDati);
    if (ctx->motivoRifiuto[0] != '\0') return 1;
    calclog::riporta_db_log(ctx->log, b, 1, 1, pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
    std::memcpy(busta, b, LUNGHEZZA_RECORD);
    std::memcpy(datiConguaglio, e, LUNGHEZZA_RECORD);
    std::memcpy(altriDati, ctx->altriDati, LUNGHEZZA_RECORD);
    return 0;
}

namespace {

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

}  // namespace

int fnRicalcolaBustaConguaglioSub(CalcoloBustaSubContext* ctx, char marcaHost, char* altriDati) {
    char* b = ctx->busta;
    ctx->totaleCausaliImponibilePrev = Dec{};
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(b, sb::SB_ANNO), altriDati) != 0) {
        sbFermaGiaMostratoSub(ctx, "Errore nel caricamento dei dati di calcolo del collaboratore");
        return 1;
    }
    const char tipo = pds::lettera(b, sb::SB_TIPO_COLLABORATORE);
    pds::setLettera(ctx->anagrafica, sd::SD_STATO, tipo);
    for (const pds::Campo* c :
         {&sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE, &sb::SB_CONTRIBUTI_QUOTE_CAUSALI,
          &sb::SB_LIMITE_QUOTE_CAUSALI, &sb::SB_NETTO_QUOTE_CAUSALI, &sb::SB_ESENTE_PER_UNITA})
        pds::setDec(b, *c, Dec{});
    if (const int rc = fnLeggiCompagniBustaSub(ctx, altriDati, 1); rc != 0) {
        if (!fermato(ctx))
            sbRifiutaCalcoloSub(
                ctx, fmt::format("Errore <{}> in lettura dei dati della busta del collaboratore: "
                                 "il conguaglio non pu\xf2 esservi ricalcolato",
                                 rc));
        return 1;
    }
    sbInizializzaImponibiliBustaSub(ctx);
    if (tipo != '4' && tipo != '2') {
        fnCalcolaCausaliBustaSub(ctx, altriDati, 0);
        if (fermato(ctx)) return 1;
        sbCalcolaContributiBustaSub(ctx, altriDati);
        if (fermato(ctx)) return 1;
        sbCalcolaIndennitaFineMandatoSub(ctx);
        // The payslip is the month's adjustment payslip again, open and recalculable.
        if (tipo != '5') pds::setLettera(b, sb::SB_CONGUAGLIO_RICHIESTO, 'S');
        pds::setLettera(b, sb::SB_CONGUAGLIO, 'C');
        ctx->tipoConguaglio = 'C';
        pds::setLettera(b, sb::SB_FLAG_HOST, marcaHost);
        pds::setLettera(b, sb::SB_108, ' ');
        pds::setLettera(b, sb::SB_RICALCOLABILE, 'S');
        sbCalcolaImpostaBustaSub(ctx, altriDati);
        if (fermato(ctx)) return 1;
        sbCalcolaCausaliRitenuteAddizionaliSub(ctx, altriDati);
        if (fermato(ctx)) return 1;
        sbArrotondaTotaliBustaSub(ctx);
    }
    sbTotaliCausaliSospeseSub(ctx);
    return fermato(ctx) ? 1 : 0;
}

int fnSpostaConguaglioBustaPrecedenteSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    const char marcaHost = pds::lettera(ctx->busta, sb::SB_FLAG_HOST);
    const char proporzione = pds::lettera(ctx->busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA);
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    {
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (!buste) {
            sbRifiutaCalcoloSub(
                ctx, fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
            return 1;
        }
        const int rc = fnBustaBasePrecedenteSub(buste, ctx->busta, r);
        // No earlier base payslip of the month: the adjustment has nowhere to go back to.
        if (rc == isam::ENOREC) return 0;
        if (rc != 0) {
            sbRifiutaCalcoloSub(ctx, fmt::format("Errore <{}> in lettura archivio: buste", rc));
            return 1;
        }
    }
    const ContestoSalvato salvato(ctx);
    char* b = ctx->busta;
    std::memcpy(b, r.data(), LUNGHEZZA_RECORD);
    pds::setLettera(b, sb::SB_RIPROPORZIONE_NO_TAX_AREA, proporzione);
    // It is the latest payslip of the month again: no later one takes its taxable in.
    pds::setLettera(b, sb::SB_PRESA_IN_BUSTA_SUCCESSIVA, '\0');
    // With the host's third adjustment mark 'S' the user is not told, as at the payslip's entry.
    if (ctx->flagHost3 != 'S' && ctx->modo != 0)
        fnMessaggioSub(12, 15, 0, 12,
                       "Cancellando la busta il conguaglio fiscale verr\xe0 effettuato sulla "
                       "busta precedente.");
    if (fnRicalcolaBustaConguaglioSub(ctx, marcaHost, ctx->altriDati) != 0) return 1;
    // The payslip goes back whole, with the pay items and the adjustment data it was computed
    // with, whoever asked: a payslip rewritten without them would carry an adjustment its
    // stored data do not have.
    if (fnScriviRecordCausaliBustaSub(ctx, 1) != 0) {
        sbFermaGiaMostratoSub(ctx, "Errore in scrittura archivio: cbuste");
        return 1;
    }
    {
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (!buste || buste.riscrivi(std::span<const char>(b, LUNGHEZZA_RECORD)) != 0) {
            sbRifiutaCalcoloSub(
                ctx, fmt::format("Errore <{}> in aggiornamento archivio: buste", buste.errore()));
            return 1;
        }
    }
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b, ctx->datiConguaglio, 3, 1) != 0) {
        sbRifiutaCalcoloSub(ctx, "Errore in aggiornamento archivio: abuste");
        return 1;
    }
    calclog::riporta_db_log(ctx->log, b, 1, 1, pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
    return 0;
}

int fnControllaConguaglioPrecedenteSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    if (pds::lettera(ctx->anagrafica, sd::SD_STATO) == '5') return 0;
    const std::vector<char> copia(ctx->busta, ctx->busta + LUNGHEZZA_RECORD);
    const char* nuova = copia.data();
    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 0;
    }
    int esito = 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
        pds::setIntero(r.data(), *c, pds::intero(nuova, *c));
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    std::vector<char> e(LUNGHEZZA_RECORD, '\0'), d(LUNGHEZZA_RECORD, '\0');
    for (int rc = buste.leggiDaChiave(r);
         pds::lettera(nuova, sb::SB_GENERE) == 'B' && rc == 0 && stessoMese(r.data(), nuova);
         rc = buste.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), sb::SB_NUMERO) > pds::intero(nuova, sb::SB_NUMERO)) break;
        // Only an adjustment payslip of the month, not closed by a later one, has one to give up.
        if (pds::lettera(r.data(), sb::SB_108) == 'S' ||
            pds::lettera(r.data(), sb::SB_CONGUAGLIO) != 'C' ||
            labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), e.data(), 1, 1) != 0 ||
            labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), d.data(), 1, 1) != 0)
            continue;
        const bool ricalcolabile = pds::lettera(r.data(), sb::SB_RICALCOLABILE) == 'S';
        if (ctx->flagHost3 != 'S') {
            if (pds::lettera(r.data(), sb::SB_AGGIORNATA) == 'S') {
                fnMessaggioSub(10, 15, 0, 12,
                               "Per il collaboratore prescelto \xe8 gia stata elaborata una busta "
                               "con conguaglio fiscale di fine anno gi\xe0 aggiornata.\nNon \xe8 "
                               "pi\xf9 possibile inserire alcuna busta");
                esito = 1;
                break;
            }
            if (ricalcolabile)
                fnMessaggioSub(10, 15, 0, 12,
                               "Per il collaboratore prescelto \xe8 gi\xe0 stata elaborata una "
                               "busta con conguaglio fiscale di fine anno.\nProseguendo  con "
                               "l'inserimento della busta paga il conguaglio precedente verr\xe0 "
                               "annullato.");
            else if (std::memcmp(ctx->operazione, "   ", 3) == 0)
                fnMessaggioSub(10, 15, 0, 12,
                               "Per il collaboratore prescelto \xe8 gi\xe0 stata elaborata una "
                               "busta con conguaglio fiscale di fine anno.\nLa busta precedente "
                               "\xe8 stata registrata come busta non ricalcolabile.\nPrima di "
                               "proseguire con l'inserimento \xe8 consigliabile modificare il "
                               "valore della casella \"Calcoli manuali\" della busta precedente.");
        }
        if (ricalcolabile && (fnAnnullaConguaglioBustaSub(ctx, r.data(), e.data(), d.data()) != 0 ||
                              riscriviBusta(buste, r, e.data(), d.data()) != 0))
            esito = 1;
        break;
    }
    std::memcpy(ctx->busta, copia.data(), LUNGHEZZA_RECORD);
    if (esito == 0 && (pds::intero(nuova, sb::SB_NUMERO) > 0 || ctx->codiceElaborazione == 1))
        ctx->totaleB = ctx->totaleA;
    return esito;
}

}  // namespace kal::collab

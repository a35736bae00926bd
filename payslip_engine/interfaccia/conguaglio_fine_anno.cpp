/*
 * Looks, when a payslip is entered, for an earlier base payslip of the same employee and month
 * that carries the year-end adjustment. fnControllaBustaConConguaglioFineAnno walks the month's
 * base payslips, loads the companion data of each candidate and lets avvisaConguaglioPrecedente
 * show the message and decide on a refusal. The first one that can be recalculated gives up its
 * adjustment, either to a new additional payslip or by being rewritten without it, and the search
 * ends there. A failed read or write never refuses the entry: only that decision makes the result
 * 1.
 */
#include "payslip_engine/interfaccia/conguaglio_fine_anno.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/imposta/conguaglio_fine_anno.hpp"
#include "payslip_engine/interfaccia/ricalcolo_conguaglio.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;

// The format must take exactly one integer, and the text is cut at 119 characters.
void errore(const char* formato, int codice) {
    char testo[120];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// A blank and a binary zero both count as a mark that is not set.
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

void avviso(const char* testo) {
    fnMessaggioBusta(12, 15, 0, 12, testo);
}

// What the entry tells about an earlier adjustment payslip of the month: 1 when the entry is
// refused.
int avvisaConguaglioPrecedente(const CalcoloBustaContext* ctx, const char* precedente) {
    // 'S' in BU_AGGIORNA_SCHEDA refuses the entry in both branches below, so after a 0 the caller
    // can rely on the earlier payslip not being updated yet.
    const bool aggiornata = pds::lettera(precedente, bu::BU_AGGIORNA_SCHEDA) == 'S';
    const bool ricalcolabile = pds::lettera(precedente, bu::BU_FLAG_CALCOLO) == 'S';
    const bool dicembre = pds::intero(ctx->recordBusta, bu::BU_MESE) == 12;
    const bool base = pds::lettera(ctx->recordBusta, bu::BU_GENERE) == 'B';
    // Takes the new base payslip when the context's social-security mark is 'S'; the other cases
    // fall to the texts below. There the month matters, because for December the texts name the
    // social-security adjustment beside the fiscal one.
    if (base && ctx->segnoConguaglioPrevidenziale == 'S') {
        if (aggiornata) {
            avviso(
                "Per il dipendente prescelto, \xe8 gi\xe0 stata elaborata una busta con conguaglio "
                "previdenziale di fine anno gi\xe0 aggiornata.\nNon \xe8 pi\xf9 possibile inserire "
                "alcuna "
                "busta base o aggiuntiva.");
            return 1;
        }
        // Both texts let the entry go on. They differ in what they tell: the earlier adjustment
        // will be cancelled, or the earlier payslip cannot be recalculated and should first be
        // changed by hand.
        avviso(
            ricalcolabile
                ? "Per il dipendente prescelto, \xe8 gia stata elaborata una busta con conguaglio "
                  "previdenziale di fine anno.\nProseguendo con l'inserimento della busta paga "
                  "il conguaglio precedente verr\xe0 annullato."
                : "Per il dipendente prescelto, \xe8 gi\xe0 stata elaborata una busta con "
                  "conguaglio "
                  "previdenziale di fine anno.La busta precedente \xe8 stata registrata come "
                  "busta non ricalcolabile.\nPrima di proseguire con l'inserimento \xe8 "
                  "consigliabile modificare il valore della casella \"Calcoli manuali\" della "
                  "busta precedente.");
        return 0;
    }
    if (aggiornata) {
        avviso(
            "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con conguaglio "
            "fiscale e "
            "conguaglio previdenziale di fine anno gi\xe0 aggiornata. Non \xe8 pi\xf9 possibile "
            "inserire "
            "alcuna busta base o aggiuntiva.");
        return 1;
    }
    if (ricalcolabile) {
        avviso(dicembre
                   ? "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con "
                     "conguaglio fiscale e conguaglio previdenziale di fine anno.\nProseguendo "
                     "con l'inserimento della busta paga il conguaglio precedente verr\xe0 "
                     "annullato."
                   : "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con "
                     "conguaglio fiscale di fine anno.\nProseguendo con l'inserimento della "
                     "busta paga il conguaglio precedente verr\xe0 annullato.");
        return 0;
    }
    // The host's adjustment code, all three marks blank.
    if (vuoto(ctx->segnoConguaglioFiscale) && vuoto(ctx->segnoConguaglioPrevidenziale) &&
        vuoto(ctx->terzoSegnoConguaglio))
        avviso(dicembre
                   ? "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con "
                     "conguaglio fiscale e previdenziale di fine anno. La busta precedente \xe8 "
                     "stata registrata come busta non ricalcolabile.\nPrima di proseguire con "
                     "l'inserimento \xe8 consigliabile modificare il valore della casella "
                     "\"Calcoli manuali\" della busta precedente."
                   : "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con "
                     "conguaglio fiscale di fine anno. La busta precedente \xe8 stata registrata "
                     "come busta non ricalcolabile.\nPrima di proseguire con l'inserimento \xe8 "
                     "consigliabile modificare il valore della casella \"Calcoli manuali\" "
                     "della busta precedente.");
    // When one of the three marks is set, an earlier payslip that cannot be recalculated gets no
    // message; the entry goes on either way.
    return 0;
}

}  // namespace

int fnControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, char* nuovoConguaglio,
                                          char* altriDati) {
    // For this class the routine ends before the carried amounts at its end are touched.
    if (pds::lettera(ctx->anagraficaDipendente, dp::DIP_CLASSE_LAVORATORE) == '5') return 0;
    const char* busta = ctx->recordBusta;
    // Opened for update because the earlier payslip may be rewritten in the loop. When the archive
    // does not open, the error is shown and the entry goes on.
    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 0;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'B');
    // Number 0 starts the reading at the beginning of the month's base payslips. The loop compares
    // the key fields at each step, because reading on would run into another month, employee or
    // kind.
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    std::vector<char> conguaglio(host::DIMENSIONE_SLOT), altri(host::DIMENSIONE_SLOT),
        sbuste(host::DIMENSIONE_SBUSTE), bustece(host::DIMENSIONE_BUSTECE);
    for (int rc = buste.leggiDaChiave(r);
         rc == 0 && pds::lettera(r.data(), bu::BU_TIPO) == 'B' &&
         pds::intero(r.data(), bu::BU_ANNO) == anno &&
         pds::intero(r.data(), bu::BU_DIPENDENTE) == dipendente &&
         pds::intero(r.data(), bu::BU_MESE) == mese && pds::lettera(r.data(), bu::BU_GENERE) == 'B';
         rc = buste.leggiSuccessivo(r)) {
        // Payslips numbered after the one being entered do not count, nor do inactive ones. When
        // number 1 is entered, 0 and 1 are examined and 2 is skipped.
        if (pds::intero(r.data(), bu::BU_NUMERO) > numero ||
            pds::lettera(r.data(), bu::BU_NON_ATTIVO) == 'S')
            continue;
        // A payslip whose adjustment data or other data cannot be read is passed over and the
        // search goes on, while a failure of the two reads that follow ends it.
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), conguaglio.data(), 1, 0) !=
                0 ||
            labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), altri.data(), 1, 0) != 0)
            continue;
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(r.data(), sbuste.data(), 5, 0) != 0 ||
            labor::files::fnLAVAccessoDatiArchivioBusteCE_W32(r.data(), bustece.data(), 5, 0) != 0)
            break;
        // A termination payslip takes part only when it ends the current employment.
        if (pds::lettera(r.data(), bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' &&
            labor::svc5::fnLicenziamentoRapportoCorrenteW32(ctx->anagraficaDipendente, r.data()) ==
                0)
            continue;
        if (avvisaConguaglioPrecedente(ctx, r.data()) != 0) return 1;
        // An updated payslip has already been refused above, so here the calculation flag decides.
        // One that cannot be recalculated keeps its adjustment, and the search moves to the next
        // payslip.
        const bool ricalcolabile = pds::lettera(r.data(), bu::BU_AGGIORNA_SCHEDA) != 'S' &&
                                   pds::lettera(r.data(), bu::BU_FLAG_CALCOLO) == 'S';
        if (!ricalcolabile) continue;
        // The earlier payslip that is recalculated gives up its adjustment.
        if (pds::lettera(busta, bu::BU_GENERE) != 'B') {
            // The payslip being entered is not a base one, so it takes the adjustment over, and
            // the rewriting below is left to the base case.
            sbSpostaConguaglioSuBustaAggiuntiva(ctx, r.data(), conguaglio.data(), altri.data(),
                                                sbuste.data(), bustece.data());
            break;
        }
        sbPreparaArchiviCigConguaglio(ctx, r.data());
        // The removal works on the buffers loaded above. When it fails the loop is left before the
        // rewriting, so a half-changed record is not written from here.
        if (sbRimuoviConguaglioBustaPrecedente(ctx, r.data(), conguaglio.data(), altri.data(),
                                               sbuste.data(), bustece.data(), 0) != 0)
            break;
        if (const int riscritta = buste.riscrivi(r); riscritta != 0) {
            errore("Errore <%d> in aggiornamento archivio: buste", riscritta);
            break;
        }
        // The companion data follow only once the payslip itself has been rewritten, from the same
        // buffers the removal worked on.
        labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), altri.data(), 3, 0);
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), conguaglio.data(), 3, 0);
        labor::files::fnLAVAccessoDatiArchivioSBusteW32(r.data(), sbuste.data(), 7, 0);
        break;
    }
    // Outside the main payslip, or in a termination adjustment, the month's adjustment amount is
    // the previous payslip's.
    if (numero != 0 || ctx->tipoConguaglio == 1 || ctx->tipoConguaglio == 4)
        std::memcpy(ctx->importiRiportati[0], ctx->importiRiportati[1],
                    sizeof ctx->importiRiportati[0]);
    // Reached whether a payslip was found, none was, or a step of the loop failed.
    return 0;
}

}  // namespace kal::payslip

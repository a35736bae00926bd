#include "payslip_engine/conguaglio_fine_anno.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/cancella_busta.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

void avviso(const char* testo) {
    fnMessaggioBusta(12, 15, 0, 12, testo);
}

// What the entry tells about an earlier adjustment payslip of the month: 1 when the entry is
// refused.
int avvisaConguaglioPrecedente(const CalcoloBustaContext* ctx, const char* precedente) {
    const bool aggiornata = pds::lettera(precedente, bu::BU_AGGIORNA_SCHEDA) == 'S';
    const bool ricalcolabile = pds::lettera(precedente, bu::BU_106) == 'S';
    const bool dicembre = pds::intero(ctx->recordBusta, bu::BU_MESE) == 12;
    const bool base = pds::lettera(ctx->recordBusta, bu::BU_GENERE) == 'B';
    if (base && ctx->segnoConguaglioPrevidenziale == 'S') {
        if (aggiornata) {
            avviso(
                "Per il dipendente prescelto, è già stata elaborata una busta con conguaglio "
                "previdenziale di fine anno già aggiornata.\nNon è più possibile inserire alcuna "
                "busta base o aggiuntiva.");
            return 1;
        }
        avviso(ricalcolabile
                   ? "Per il dipendente prescelto, è gia stata elaborata una busta con conguaglio "
                     "previdenziale di fine anno.\nProseguendo con l'inserimento della busta paga "
                     "il conguaglio precedente verrà annullato."
                   : "Per il dipendente prescelto, è già stata elaborata una busta con conguaglio "
                     "previdenziale di fine anno.La busta precedente è stata registrata come "
                     "busta non ricalcolabile.\nPrima di proseguire con l'inserimento è "
                     "consigliabile modificare il valore della casella \"Calcoli manuali\" della "
                     "busta precedente.");
        return 0;
    }
    if (aggiornata) {
        avviso(
            "Per il dipendente prescelto è già stata elaborata una busta con conguaglio fiscale e "
            "conguaglio previdenziale di fine anno già aggiornata. Non è più possibile inserire "
            "alcuna busta base o aggiuntiva.");
        return 1;
    }
    if (ricalcolabile) {
        avviso(dicembre
                   ? "Per il dipendente prescelto è già stata elaborata una busta con "
                     "conguaglio fiscale e conguaglio previdenziale di fine anno.\nProseguendo "
                     "con l'inserimento della busta paga il conguaglio precedente verrà "
                     "annullato."
                   : "Per il dipendente prescelto è già stata elaborata una busta con "
                     "conguaglio fiscale di fine anno.\nProseguendo con l'inserimento della "
                     "busta paga il conguaglio precedente verrà annullato.");
        return 0;
    }
    // The host's adjustment code, all three marks blank.
    if (vuoto(ctx->segnoConguaglioFiscale) && vuoto(ctx->segnoConguaglioPrevidenziale) &&
        vuoto(ctx->terzoSegnoConguaglio))
        avviso(dicembre ? "Per il dipendente prescelto è già stata elaborata una busta con "
                          "conguaglio fiscale e previdenziale di fine anno. La busta precedente è "
                          "stata registrata come busta non ricalcolabile.\nPrima di proseguire con "
                          "l'inserimento è consigliabile modificare il valore della casella "
                          "\"Calcoli manuali\" della busta precedente."
                        : "Per il dipendente prescelto è già stata elaborata una busta con "
                          "conguaglio fiscale di fine anno. La busta precedente è stata registrata "
                          "come busta non ricalcolabile.\nPrima di proseguire con l'inserimento è "
                          "consigliabile modificare il valore della casella \"Calcoli manuali\" "
                          "della busta precedente.");
    return 0;
}

}  // namespace

int fnControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, char* nuovoConguaglio,
                                          char* altriDati) {
    if (pds::lettera(ctx->anagraficaDipendente, dp::DIP_CLASSE_LAVORATORE) == '5') return 0;
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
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
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    std::vector<char> conguaglio(host::DIMENSIONE_SLOT), altri(host::DIMENSIONE_SLOT),
        sbuste(host::DIMENSIONE_SBUSTE), bustece(host::DIMENSIONE_BUSTECE);
    for (int rc = buste.leggiDaChiave(r);
         rc == 0 && pds::lettera(r.data(), bu::BU_TIPO) == 'B' &&
         pds::intero(r.data(), bu::BU_ANNO) == anno &&
         pds::intero(r.data(), bu::BU_DIPENDENTE) == dipendente &&
         pds::intero(r.data(), bu::BU_MESE) == mese && pds::lettera(r.data(), bu::BU_GENERE) == 'B';
         rc = buste.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), bu::BU_NUMERO) > numero ||
            pds::lettera(r.data(), bu::BU_NON_ATTIVO) == 'S')
            continue;
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), conguaglio.data(), 1, 0) !=
                0 ||
            labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), altri.data(), 1, 0) != 0)
            continue;
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(r.data(), sbuste.data(), 5, 0) != 0 ||
            labor::files::fnLAVAccessoDatiArchivioBusteCE_W32(r.data(), bustece.data(), 5, 0) != 0)
            break;
        // A termination payslip takes part only when it ends the current employment.
        if (pds::lettera(r.data(), bu::BU_1920) == 'S' &&
            labor::svc5::fnLicenziamentoRapportoCorrenteW32(ctx->anagraficaDipendente, r.data()) ==
                0)
            continue;
        // The earlier payslip that is recalculated would give up its adjustment to the new one:
        // the entry does not go on, nor says it would, while that move is not available.
        if (pds::lettera(r.data(), bu::BU_AGGIORNA_SCHEDA) != 'S' &&
            pds::lettera(r.data(), bu::BU_106) == 'S') {
            fnRoutineNonDisponibile(pds::lettera(busta, bu::BU_GENERE) == 'B'
                                        ? "sbRimuoviConguaglioBustaPrecedente"
                                        : "sbSpostaConguaglioSuBustaAggiuntiva");
            return 1;
        }
        if (avvisaConguaglioPrecedente(ctx, r.data()) != 0) return 1;
    }
    // Outside the main payslip, or in a termination adjustment, the month's adjustment amount is
    // the previous payslip's.
    if (numero != 0 || ctx->tipoConguaglio == 1 || ctx->tipoConguaglio == 4)
        std::memcpy(ctx->importiRiportati[0], ctx->importiRiportati[1],
                    sizeof ctx->importiRiportati[0]);
    return 0;
}

}  // namespace kal::payslip

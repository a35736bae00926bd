/*
 * Finds the CIG events of a payslip that were over before the employee was hired and frees their
 * days in the event rows. The search walks the payslip's evcigbs rows and looks each event up in
 * evcig. The clearing step asks it for the full list, then tests each window day against every
 * listed period and changes only the state of the rows that match.
 */
#include "filing_engine/calendar/eventi_antecedenti_assunzione.hpp"

#include <algorithm>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;

// evcigbs rows that are not events.
constexpr int RIGA_NON_EVENTO = 99;
constexpr int SABATO = 6;

}  // namespace

int fnEventiCigAntecedentiAssunzione(const char* recordAzienda, const char* dipendente,
                                     const char* busta, std::vector<PeriodoEventoCig>* eventi) {
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evcig.errore(), "evcig");
        return 1;
    }
    // A result of 0 is taken as no event rows to walk: the answer is 0, without a message.
    char percorso[256];
    if (fnPathArchivioEvCigBs(pds::intero(recordAzienda, pds::ditte::DT_DITTA), percorso,
                              sizeof percorso) == 0)
        return 0;
    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    std::vector<char> riga(static_cast<std::size_t>(eb::tracciato.lunghezza), 0);
    // The longer of the archive's record length and the descriptor's, so that neither a read nor a
    // field access runs past the buffer.
    std::vector<char> evento(
        static_cast<std::size_t>(std::max(evcig.lunghezzaRecord(), ec::tracciato.lunghezza)), 0);
    int fd = -1;
    int risultato = 0;
    while (fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, riga.data()) == 1) {
        if (pds::intero(riga.data(), eb::EB_TIPO_CIG) == RIGA_NON_EVENTO) continue;
        // Cleared on each turn so that nothing of the event read before stays in the key.
        std::fill(evento.begin(), evento.end(), 0);
        pds::setIntero(evento, ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
        pds::setIntero(evento, ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
        pds::setIntero(evento, ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
        pds::setIntero(evento, ec::EC_EVENTO, pds::intero(riga, eb::EB_EVENTO));
        if (evcig.leggiEsatto(evento) != 0) continue;
        const int32_t ultimo = pds::data(evento.data(), ec::EC_PERIODO_FINE);
        // The last day must fall strictly before the hiring date: an event that ends on the hiring
        // day does not qualify.
        if (ultimo >= assunzione) continue;
        risultato = 1;
        // Without a list one match settles the answer; with a list the walk goes on to collect
        // them all.
        if (eventi == nullptr) break;
        eventi->push_back({pds::data(evento.data(), ec::EC_PERIODO_INIZIO), ultimo});
    }
    // The reader sets fd through its address; it is closed here, also after the early break,
    // unless it is still -1.
    if (fd >= 0) isam::isamcl(fd);
    return risultato;
}

void sbSbiancaGiorniEventiAntecedenti(RigheEventi righe, const char* parametri,
                                      const char* recordAzienda, const char* dipendente,
                                      const char* busta) {
    std::vector<PeriodoEventoCig> eventi;
    // An evcig that cannot be opened also gives 1, but with an empty list, so no row changes.
    if (fnEventiCigAntecedentiAssunzione(recordAzienda, dipendente, busta, &eventi) != 1) return;
    const ScritturaRighe scrittura = righe.scrittura();
    RigaEvento* const scritte = scrittura.righe();
    const int32_t base = fnInizioFinestraStorico(parametri);
    for (const PeriodoEventoCig& e : eventi) {
        // The event's week is closed: its days run to the Saturday on or after its last day.
        const int32_t sabato =
            e.ultimoGiorno + (SABATO - core::giornoSettimana(e.ultimoGiorno) + 7) % 7;
        // The shift to Saturday is 3 days from a Wednesday, 0 from a Saturday and 6 from a Sunday.
        // Index 1 is the first day of the window, and event days outside the window match no
        // index.
        for (int k = 1; k <= GIORNI_FINESTRA; ++k) {
            const int32_t giorno = base + k - 1;
            if (giorno >= e.primoGiorno && giorno <= sabato) scritte[k].stato = GIORNO_LIBERO;
        }
    }
}

}  // namespace kal::filing

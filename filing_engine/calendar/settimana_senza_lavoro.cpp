/*
 * Walks the attendance days of one employee, over a single day or a week, until one of them shows
 * that the week must be written. An event slot with hours leads to its event record, and that
 * record to its pay item, so both archives are opened before the walk. Days whose event decides
 * nothing only raise a flag, which is read after the last day.
 */
#include "filing_engine/calendar/settimana_senza_lavoro.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/giorni_settimana_mese.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {

namespace {

namespace pr = pds::pres;
namespace ev = pds::eventi;
constexpr int SLOT_PRESENZA = 5;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr const char* EVENTI = "/usr/pag/base/eventi";

// Spaces and NUL bytes both count as empty, whichever way the field was padded.
bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

void sbVerificaSettimanaEventiPresenze(int azienda, const char* busta, const char* giorno,
                                       int settimana, char* copertura, int* esito) {
    *esito = 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/pres", azienda);
    isam::ArchivioAperto presenze(percorso, 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(),
                             percorso.c_str());
        return;
    }
    isam::ArchivioAperto eventi(EVENTI, 'r', 'm');
    if (!eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", eventi.errore(), EVENTI);
        return;
    }
    // An empty range, so the loop below runs no day unless one of the two branches sets real
    // bounds.
    int32_t dal = 0, al = -1;
    if (giorno != nullptr) {
        dal = al = core::caricaInt32(giorno);
    } else {
        const core::DataCivile inizio =
            core::dataDaNumero(pds::data(busta, pds::buste::BU_PERIODO_INIZIO));
        sbGiorniSettimanaMese(settimana, inizio.anno, inizio.mese, &dal, &al);
    }
    const int dipendente = pds::intero(busta, pds::buste::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0), causa(LUNGHEZZA_CAUSA, ' ');
    bool conEventi = false;
    for (int32_t g = dal; g <= al; ++g) {
        if (!fnLeggiPresenzaGiorno(presenze, r, dipendente, g)) continue;
        // Ordinary hours on one day settle the whole week, even after days that held events; the
        // coverage stays untouched.
        if (!pds::dec(r.data(), pr::PR_ORE).zero()) return;
        // The day's first slot with an event and hours alone tells whether the day counts.
        for (int k = 0; k < SLOT_PRESENZA; ++k) {
            // Hours are tested first, so the event archive is read just for slots in use; a slot
            // whose event cannot be read is passed over like an empty one.
            if (pds::dec(r.data(), pr::PR_ORE_EVENTO, k).zero() ||
                fnLeggiEvento(pds::intero(r.data(), pr::PR_EVENTO, k), eventi.handle(),
                              evento.data()) != 1)
                continue;
            conEventi = true;
            const bool conCodice =
                fnLeggiCausa(pds::intero(evento.data(), ev::EV_CAUSALE), causa.data()) == 1 &&
                !vuoto(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), 4);
            if (pds::lettera(evento, ev::EV_GENERE) == 'P' ||
                pds::lettera(evento, ev::EV_PAGATO_AZIENDA) == 'S' || conCodice)
                return;
            // With slot 0 empty, slot 1 holding 8 hours of a non-deciding event and slot 2 a 'P'
            // event, the day stops at slot 1 and slot 2 is not looked at.
            break;
        }
    }
    if (!conEventi) {
        *copertura = 'D';
        return;
    }
    *esito = 1;
}

}  // namespace kal::filing

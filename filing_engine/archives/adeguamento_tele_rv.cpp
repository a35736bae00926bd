#include "filing_engine/archives/adeguamento_tele_rv.hpp"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace rv = pds::tele_rv;

}  // namespace

int fnEsisteMteleCollaboratore(int azienda, const char* recordTeleRv) {
    isam::ArchivioAperto m(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
    if (!m) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", m.errore(), "mtele");
        return -1;
    }
    std::vector<char> buffer;
    if (!preparaBufferArchivio("mtele", m.lunghezzaRecord(), buffer)) return -1;
    char* r = buffer.data();
    pds::setTesto(r, mt::MT_TIPO, "CC");
    // Month, year, position, worker and progressive of the item's key.
    for (const pds::Campo* campo :
         {&mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE, &mt::MT_PROGRESSIVO})
        pds::copia(r, recordTeleRv, *campo);
    return m.leggiEsatto({r, static_cast<std::size_t>(m.lunghezzaRecord())}) == 0 ? 1 : 0;
}

int fnRitipizzaTeleRvPercipiente(int azienda, const char* recordTeleRv) {
    isam::ArchivioAperto t(percorsoArchivioLav(azienda, "tele_rv"), 'u', 'a');
    if (!t) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", t.errore(), "tele_rv");
        return 1;
    }
    const auto lunghezza = static_cast<std::size_t>(t.lunghezzaRecord());
    std::vector<char> percipiente(recordTeleRv, recordTeleRv + lunghezza);
    pds::setTesto(percipiente.data(), rv::RV_TIPO, "CC");
    if (t.aggiungi(percipiente) != 0 && t.riscrivi(percipiente) != 0) {
        mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", t.errore(), "tele_rv");
        return 1;
    }
    if (t.cancella({recordTeleRv, lunghezza}) != 0) {
        mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", t.errore(), "tele_rv");
        return 1;
    }
    return 0;
}

int fnAdeguaArchivioTele_RV(int azienda, int anno, int mese) {
    isam::ArchivioAperto t(percorsoArchivioLav(azienda, "tele_rv"), 'r', 'm');
    if (!t) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", t.errore(), "tele_rv");
        return 1;
    }
    std::vector<char> buffer;
    if (!preparaBufferArchivio("tele_rv", t.lunghezzaRecord(), buffer)) return 1;
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(t.lunghezzaRecord()));
    pds::setTesto(r, rv::RV_TIPO, "BC");
    pds::setIntero(r, rv::RV_ANNO, anno);
    pds::setIntero(r, rv::RV_MESE, mese);
    for (int rc = t.leggiDaChiave(record); rc == 0; rc = t.leggiSuccessivo(record)) {
        if (!pds::inizia(r, rv::RV_TIPO, "BC") || pds::intero(r, rv::RV_ANNO) > anno ||
            pds::intero(r, rv::RV_MESE) > mese)
            break;
        const int collaboratore = fnEsisteMteleCollaboratore(azienda, r);
        if (collaboratore < 0) return 1;
        // A failed move is shown and the walk goes on with the next record.
        if (collaboratore == 0) fnRitipizzaTeleRvPercipiente(azienda, r);
    }
    return 0;
}

}  // namespace kal::filing

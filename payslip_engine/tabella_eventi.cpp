/*
 * Reads one event by its key and copies it to the caller. Key and result share a zeroed work
 * buffer, and the caller's record is written only after a successful read, so a return of 0 leaves
 * it as it was.
 */
#include "payslip_engine/tabella_eventi.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::payslip {

int fnLeggiTabellaEventi(int codice, char* record) {
    if (codice == 0) return 0;
    isam::ArchivioAperto eventi(ARCHIVIO_TABELLA_EVENTI, 'r', 'm');
    if (!eventi) {
        sbErroreAperturaArchivio(ARCHIVIO_TABELLA_EVENTI, eventi.errore());
        return 0;
    }
    // Sized by the open archive, not by the layout, because the read fills a whole stored record.
    // If that is shorter than the layout, the tail of `record` keeps its old bytes.
    std::vector<char> immagine(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    pds::setLettera(immagine.data(), pds::eventi::EV_TIPO, 'A');
    pds::setIntero(immagine.data(), pds::eventi::EV_CODICE, codice);
    const int rc = eventi.leggiEsatto(immagine);
    if (rc != 0) {
        char testo[160];
        // A missing code has its own message, naming the code; other results report the error
        // number.
        if (rc == isam::ENOREC)
            std::snprintf(testo, sizeof testo,
                          "Attenzione !! Cod. Evento <%d> non e' piu' presente in archivio",
                          codice);
        else
            std::snprintf(testo, sizeof testo, "Errore %d in lettura archivio: %s", rc,
                          ARCHIVIO_TABELLA_EVENTI);
        sbErroreBusta(99, testo);
        return 0;
    }
    // The caller's buffer holds the layout's length; a longer stored record is cut to it.
    std::memcpy(
        record, immagine.data(),
        std::min(immagine.size(), static_cast<std::size_t>(pds::eventi::tracciato.lunghezza)));
    return 1;
}

}  // namespace kal::payslip

#include "payslip_engine/presenze/tabella_eventi.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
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
    std::vector<char> immagine(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    pds::setLettera(immagine.data(), pds::eventi::EV_TIPO, 'A');
    pds::setIntero(immagine.data(), pds::eventi::EV_CODICE, codice);
    const int rc = eventi.leggiEsatto(immagine);
    if (rc != 0) {
        char testo[160];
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

TabellaEventiAperta::TabellaEventiAperta() : archivio_(ARCHIVIO_TABELLA_EVENTI, 'r', 'm') {}

bool TabellaEventiAperta::aperta() const {
    if (archivio_) return true;
    sbErroreAperturaArchivio(ARCHIVIO_TABELLA_EVENTI, archivio_.errore());
    return false;
}

bool TabellaEventiAperta::leggi(int codice, std::vector<char>& evento) {
    std::vector<char> r(static_cast<std::size_t>(archivio_.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), pds::eventi::EV_TIPO, 'A');
    pds::setIntero(r.data(), pds::eventi::EV_CODICE, codice);
    const int rc = archivio_.leggiEsatto(r);
    if (rc == isam::ENOREC) {
        char testo[120];
        std::snprintf(testo, sizeof testo,
                      " Attenzione !! Cod. Evento <%d> non e' piu' presente in archivio ", codice);
        sbErroreBusta(99, testo);
        return false;
    }
    if (rc != 0) {
        sbErroreLetturaArchivio(ARCHIVIO_TABELLA_EVENTI, rc);
        return false;
    }
    evento.assign(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
    std::memcpy(evento.data(), r.data(), std::min(r.size(), evento.size()));
    return true;
}

}  // namespace kal::payslip

#include "filing_engine/archives/letture_azienda.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

// The company record's key: 'A' and the company code as a 2-byte integer at 1 (every company
// archive, of either area and the unified registry, keys its records as lavditte does).
void chiaveAzienda(std::vector<char>& record, int azienda) {
    namespace ld = pds::lavditte;
    *pds::posto(record.data(), ld::LD_TIPO) = 'A';
    pds::setIntero(record.data(), ld::LD_DITTA, azienda);
}

void mostra(const char* formato, int valore) {
    char testo[256];
    std::snprintf(testo, sizeof testo, formato, valore);
    base::errdisp(99, testo);
}

// Exact read by key `chiave` of the caller's prepared key record; 0 found, else the error.
int leggiPerChiave(isam::ArchivioAperto& a, int chiave, char* record) {
    std::span<char> r(record, static_cast<std::size_t>(a.lunghezzaRecord()));
    if (chiave != 0 && a.selezionaChiave(chiave) != 0) return a.errore();
    return a.leggiEsatto(r);
}

int leggiComune(char* record, int chiave) {
    isam::ArchivioAperto a("/usr/base/comuni", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/base/comuni", a.errore());
        return 1;
    }
    return leggiPerChiave(a, chiave, record) == 0 ? 0 : 1;
}

}  // namespace

int fnLeggiAziendaArea(int azienda, char* record, const char* area, const char* archivio,
                       int mostraErrori) {
    char percorso[128];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/base/%s", area, archivio);
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        if (mostraErrori)
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return 1;
    }
    std::vector<char> chiave(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    chiaveAzienda(chiave, azienda);
    if (a.leggiEsatto(chiave) != 0) {
        if (mostraErrori) {
            if (a.errore() == isam::ENOREC)
                mostra("Attenzione !! Azienda <%d> non presente in archivio", azienda);
            else
                mostraErroreArchivio("Errore <%d> in lettura archivio: %s", a.errore(), percorso);
        }
        return 1;
    }
    std::copy(chiave.begin(), chiave.end(), record);
    return 0;
}

int fnLeggiAnagraficaUnica(int azienda, char* record) {
    isam::ArchivioAperto a("/usr/base/unica", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/base/unica", a.errore());
        return 1;
    }
    std::vector<char> chiave(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    chiaveAzienda(chiave, azienda);
    if (a.leggiEsatto(chiave) != 0) {
        if (a.errore() == isam::ENOREC) {
            mostra("Attenzione !! Anagrafica Unica non presente per l'Azienda Codice <%d>",
                   azienda);
        } else {
            char testo[256];
            std::snprintf(testo, sizeof testo,
                          "Errore <%d> nell'archivio Unica Cod. Azienda : %04d", a.errore(),
                          azienda);
            base::errdisp(99, testo);
        }
        return 1;
    }
    std::copy(chiave.begin(), chiave.end(), record);
    return 0;
}

int fnLeggiComune(char* record) {
    return leggiComune(record, 0);
}

int fnLeggiComuneChiaveAlternativa(char* record) {
    return leggiComune(record, 3);
}

}  // namespace kal::filing

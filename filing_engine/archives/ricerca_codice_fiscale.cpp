#include "filing_engine/archives/ricerca_codice_fiscale.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/posizioni_inps.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;

constexpr int LUNGHEZZA_CODICE_FISCALE = dp::DIP_CODICE_LAVORATORE.lunghezza;
constexpr int LUNGHEZZA_CODICE_POSIZIONE = 10;

// A fixed-width text from a caller's string: up to its end or `lunghezza` characters, then blanks.
std::string testoFisso(const char* testo, int lunghezza) {
    std::string t(static_cast<std::size_t>(lunghezza), ' ');
    for (int i = 0; i < lunghezza && testo[i] != '\0'; ++i)
        t[static_cast<std::size_t>(i)] = testo[i];
    return t;
}

struct EsitoRicerca {
    int codice = -1;       // the answer, -1 when none
    int ultimoVisto = -1;  // the last record of the tax code whatever its position, -1 when none
};

// Walks a people archive by its primary key (letter 'A', code, year) from `primoCodice` and the
// year; records of other years are passed over, since that key puts each person's years together.
// The first record of the tax code that carries position number `numeroPosizione` (0: any)
// answers.
EsitoRicerca cercaInArchivio(const std::string& percorso, int anno, const std::string& codice,
                             int primoCodice, int numeroPosizione) {
    EsitoRicerca esito;
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a || a.lunghezzaRecord() < dp::DIP_ANNO.fine()) return esito;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* r = buffer.data();
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r, dp::DIP_NUMERO, primoCodice);
    pds::setIntero(r, dp::DIP_ANNO, anno);
    for (int rc = a.leggiDaChiave(buffer); rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A';
         rc = a.leggiSuccessivo(buffer)) {
        if (pds::intero(r, dp::DIP_ANNO) != anno) continue;
        if (std::memcmp(pds::posto(r, dp::DIP_CODICE_LAVORATORE), codice.data(),
                        LUNGHEZZA_CODICE_FISCALE) != 0)
            continue;
        esito.ultimoVisto = pds::intero(r, dp::DIP_NUMERO);
        if (numeroPosizione == 0 || pds::intero(r, dp::DIP_POSIZIONE_INPS) == numeroPosizione) {
            esito.codice = esito.ultimoVisto;
            break;
        }
    }
    return esito;
}

std::string percorsoAzienda(const char* formato, int azienda) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, formato, azienda);
    return percorso;
}

}  // namespace

int fnSezioneUniEmens_RicavaCodiceDipPAG(int azienda, int anno, const char* codiceFiscale,
                                         int primoCodice, const char* posizione) {
    if (codiceFiscale == nullptr) return -1;
    const std::string codice = testoFisso(codiceFiscale, LUNGHEZZA_CODICE_FISCALE);
    int numeroPosizione = 0;
    if (posizione != nullptr) {
        const std::string p = testoFisso(posizione, LUNGHEZZA_CODICE_POSIZIONE);
        if (p.find_first_not_of(' ') != std::string::npos &&
            fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 0)
            numeroPosizione = fnCercaPosizioneINPS_DaMatricola(azienda, p.data());
    }
    const EsitoRicerca paghe = cercaInArchivio(percorsoAzienda("/usr/pag/%04d/dip", azienda), anno,
                                               codice, primoCodice, numeroPosizione);
    if (paghe.codice >= 0) return paghe.codice;
    // Only a search from code 1 falls back: the later searches of a walk over the tax code's
    // employees must not answer an employee of another position.
    if (primoCodice != 1) return -1;
    const EsitoRicerca registro =
        cercaInArchivio(percorsoAzienda("/usr/lav/%04d/lavdip", azienda), 0, codice, 1, 0);
    if (registro.codice >= 0) return registro.codice;
    return paghe.ultimoVisto;
}

int fnCercaCollaboratoreDaCodiceFiscale(int azienda, int anno, const char* codiceFiscale,
                                        int primoCodice, const char* /*datiPreparazione*/) {
    if (codiceFiscale == nullptr) return -1;
    return cercaInArchivio(percorsoAzienda("/usr/sub/%04d/dip", azienda), anno,
                           testoFisso(codiceFiscale, LUNGHEZZA_CODICE_FISCALE), primoCodice, 0)
        .codice;
}

}  // namespace kal::filing

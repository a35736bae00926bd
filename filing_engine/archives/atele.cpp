#include "filing_engine/archives/atele.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/codici_atele.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using namespace pds::atele;

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";

char letteraCategoria(int categoria) {
    return categoria == 1 ? 'P' : categoria == 2 ? 'S' : categoria == 3 ? 'C' : '\0';
}

}  // namespace

int fnCancellaAteleCalcolati(const char* parametri, int categoria, int ambito) {
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    std::vector<char> buffer(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), 512)));
    pds::recordVuoto(tracciato, buffer.data(), static_cast<int>(buffer.size()));
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    const int ultimoMese = ultimoMeseParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    pds::setLettera(r, AT_TIPO, 'A');
    pds::setIntero(r, AT_ANNO, anno);
    pds::setIntero(r, AT_MESE, mese);
    pds::setIntero(r, AT_DITTA, azienda);
    std::memcpy(pds::posto(r, AT_POSIZIONE), filtro.data(), filtro.size());

    // Scope 1 runs over the months of a multi-month run; any other stays within the month.
    const bool suPiuMesi = ambito == 1;
    char daCancellare = '\0';  // '\0': every category
    if (suPiuMesi)
        daCancellare = categoria == 0 ? '\0' : categoria == 1 ? 'P' : 'S';
    else
        daCancellare = categoria == 1 ? 'P' : 'S';

    int rc = a.leggiDaChiave(record);
    while (rc == 0) {
        if (pds::lettera(r, AT_TIPO) != 'A' || pds::intero(r, AT_ANNO) != anno) break;
        const int m = pds::intero(r, AT_MESE);
        if (suPiuMesi ? m > ultimoMese : (m != mese || pds::intero(r, AT_DITTA) != azienda)) break;
        const bool scelto =
            pds::intero(r, AT_DITTA) == azienda && pds::lettera(r, AT_EMENS) == 'S' &&
            (daCancellare == '\0' || pds::lettera(r, AT_CATEGORIA) == daCancellare) &&
            (!conFiltro ||
             std::memcmp(pds::posto(r, AT_POSIZIONE), filtro.data(), filtro.size()) == 0);
        if (scelto) {
            if (a.cancella(record) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                     PERCORSO_ATELE);
                return 1;
            }
            rc = a.leggiDaChiave(record);
        } else {
            rc = a.leggiSuccessivo(record);
        }
    }
    if (rc != 0 && rc != isam::ENOREC && rc != isam::ENOCURR) {
        mostraErroreArchivio("Errore <%d> in lettura archivio: %s", rc, PERCORSO_ATELE);
        return 1;
    }
    return 0;
}

int fnScriviRecordAtele(const char* parametri, int categoria, int fd, char* recordAzienda,
                        const char* datiPosizione) {
    const char lettera = letteraCategoria(categoria);
    const int azienda = aziendaParametri(parametri);
    if (lettera == '\0') return 1;
    if (fnLeggiAziendaArea(azienda, recordAzienda, "lav", "lavditte", 1) != 0) return 1;
    const int lunghezza = isam::GetRecSize(fd);
    if (lunghezza < tracciato.lunghezza) return 1;
    std::vector<char> buffer(static_cast<std::size_t>(lunghezza));
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, lunghezza, tracciato.numeroLayout) != 0)
        return 1;
    pds::setLettera(r, AT_TIPO, 'A');
    pds::setIntero(r, AT_ANNO, annoParametri(parametri));
    pds::setIntero(r, AT_MESE, meseParametri(parametri));
    pds::setIntero(r, AT_DITTA, azienda);
    if (categoria == 1)
        sbCopiaCodiciPosizioneAtele(fd, r, datiPosizione);
    else
        fnCodiciAnagraficaUnica(parametri, r);
    pds::setLettera(r, AT_CATEGORIA, lettera);
    pds::setLettera(r, AT_EMENS, 'S');
    pds::setLettera(r, AT_CALCOLATO, 'S');
    std::memcpy(pds::posto(r, AT_CODICE_MITTENTE),
                pds::posto(recordAzienda, pds::lavditte::LD_CODICE_MITTENTE), 2);
    // A record already written for the key is kept as it is.
    std::vector<char> esistente = buffer;
    if (isam::isamrk(fd, esistente.data(), 0) == 0) return 0;
    return fnScriviRecord(fd, r, PERCORSO_ATELE);
}

}  // namespace kal::filing

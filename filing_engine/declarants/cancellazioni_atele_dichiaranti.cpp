/*
 * Deletes the company records of one category from atele; the four public functions differ in the
 * category letter and in whether, and over how many characters, the run's position filter applies.
 * The shared routine seeds a key with type, year, month and company, reads forward from it and
 * deletes the records that pass its checks. The record buffer also carries the key, so the scan
 * goes on from whatever the last read left there.
 */
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

using namespace pds::atele;

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr int LUNGHEZZA_ATELE = 512;

// Deletes the records of category `categoria` of the company, of the position filter when
// `conFiltro` and the run has one: its first `caratteriFiltro` characters, as many as the
// section's company records keep of the position.
int cancellaCategoria(const char* parametri, int modo, char categoria, bool conFiltro,
                      std::size_t caratteriFiltro = AT_POSIZIONE.lunghezza) {
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    // Never shorter than 512 bytes, so that the descriptor fields set below stay inside the buffer
    // even if the archive reports a shorter record.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_ATELE)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    const int ultimoMese = ultimoMeseParametri(parametri);
    const bool filtra = conFiltro && filtroPosizioneImpostato(parametri);
    // The cut keeps the copy into the key within the position field. Comparison uses the same
    // shortened length, so with 9 characters a longer stored position matches on its first nine.
    const std::string_view filtro = filtroPosizione(parametri).substr(0, caratteriFiltro);
    pds::setLettera(r, AT_TIPO, 'A');
    pds::setIntero(r, AT_ANNO, anno);
    pds::setIntero(r, AT_MESE, mese);
    pds::setIntero(r, AT_DITTA, azienda);
    std::fill_n(pds::posto(r, AT_POSIZIONE), AT_POSIZIONE.lunghezza, ' ');
    if (filtra) std::memcpy(pds::posto(r, AT_POSIZIONE), filtro.data(), filtro.size());
    const bool suPiuMesi = modo == 1;
    for (int rc = a.leggiDaChiave(record); rc == 0;) {
        if (pds::lettera(r, AT_TIPO) != 'A' || pds::intero(r, AT_ANNO) != anno) break;
        const int m = pds::intero(r, AT_MESE);
        const bool stessaAzienda = pds::intero(r, AT_DITTA) == azienda;
        // The month comes before the company in the key. With months 3 to 5 in mode 1, other
        // companies are skipped and the first record of month 6 ends the scan; in any other mode
        // the first record of another company ends it.
        if (suPiuMesi ? m > ultimoMese : (m != mese || !stessaAzienda)) break;
        const bool scelto = stessaAzienda && pds::lettera(r, AT_CATEGORIA) == categoria &&
                            (!filtra || std::memcmp(pds::posto(r, AT_POSIZIONE), filtro.data(),
                                                    filtro.size()) == 0);
        if (!scelto) {
            rc = a.leggiSuccessivo(record);
            continue;
        }
        if (a.cancella(record) != 0) {
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                 PERCORSO_ATELE);
            // Deletions made before the failure are not undone here.
            return 1;
        }
        // The buffer still holds the key of the deleted record, so this read lands on the record
        // that follows it.
        rc = a.leggiDaChiave(record);
    }
    return 0;
}

}  // namespace

// The position filter is ignored here, even when the run has one: the company's whole category
// goes.
int fnCancellaRecordAtele(const char* parametri, int modo) {
    return cancellaCategoria(parametri, modo, 'C', false);
}

int fnCancellaRecordAteleDma(const char* parametri, int modo) {
    return cancellaCategoria(parametri, modo, 'I', false);
}

// The ex-ENPALS company records keep the first nine characters of the position.
int fnCancellaAteleEnpals(const char* parametri, int modo) {
    return cancellaCategoria(parametri, modo, 'E', true, 9);
}

// Compares the filter over the full width of the position field.
int fnCancellaRecordAteleDmag(const char* parametri, int modo) {
    return cancellaCategoria(parametri, modo, 'M', true);
}

}  // namespace kal::filing

#include "filing_engine/archives/progressivi.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}
void impostaIntero(char* r, int offset, int v) {
    core::salvaInt16(r + offset, static_cast<int16_t>(v));
}

// The highest progressive among the records whose key fields before the progressive (the bytes
// before it) equal the key's, + 1. For a record accepted by `riuso`, its own progressive instead.
// -1 when the archive does not open.
template <class Riuso>
int prossimoProgressivo(const char* chiave, const std::string& percorso, const char* nome,
                        const pds::Campo& progressivo, Riuso riuso) {
    const int lunghezzaChiave = progressivo.offset;
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), nome);
        return -1;
    }
    if (a.lunghezzaRecord() < progressivo.fine()) return -1;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    char* r = buffer.data();
    std::memcpy(r, chiave, static_cast<std::size_t>(lunghezzaChiave));
    pds::setIntero(r, progressivo, 0);
    int massimo = 0;
    for (int rc = a.leggiDaChiave(buffer); rc == 0; rc = a.leggiSuccessivo(buffer)) {
        if (std::memcmp(r, chiave, static_cast<std::size_t>(lunghezzaChiave)) != 0) break;
        const int valore = static_cast<int>(pds::intero(r, progressivo));
        if (riuso(r)) return valore;
        massimo = std::max(massimo, valore);
    }
    return massimo + 1;
}

constexpr auto nessunRiuso = [](const char*) { return false; };

}  // namespace

int fnProssimoProgressivoTele(const char* chiave, const char* archivio) {
    // The worker archives key their records as tele_r does.
    return prossimoProgressivo(chiave, archivio, archivio, pds::tele_r::TR_PROGRESSIVO_3,
                               nessunRiuso);
}

int fnProssimoProgressivoTeleDA(const char* chiave, const char* archivio) {
    return prossimoProgressivo(chiave, archivio, archivio, pds::tele_da::DA_PROGRESSIVO,
                               nessunRiuso);
}

int fnProssimoProgressivoTeleCig(const char* chiave, const char* archivio) {
    return prossimoProgressivo(chiave, archivio, archivio, pds::tele_cig::CIG_SEQUENZA,
                               nessunRiuso);
}

int fnProssimoProgressivoTeleR(const char* parametri, const char* chiave, int evento) {
    // A record of the same event is given its progressive again rather than a new one.
    namespace tr = pds::tele_r;
    const char tipo = *pds::posto(chiave, tr::TR_TIPO);
    const long anno = pds::intero(chiave, tr::TR_ANNO_RIFERIMENTO_C);
    const long mese = pds::intero(chiave, tr::TR_MESE_RIFERIMENTO_C);
    auto riuso = [&](const char* r) {
        if (tipo == 'C')
            return pds::intero(r, tr::TR_ANNO_RIFERIMENTO_C) == anno &&
                   pds::intero(r, tr::TR_MESE_RIFERIMENTO_C) == mese;
        if (tipo == 'E') return pds::intero(r, tr::TR_SETTIMANA_NUMERO) == evento;
        return false;
    };
    return prossimoProgressivo(chiave, percorsoArchivioLav(aziendaParametri(parametri), "tele_r"),
                               "tele_r", tr::TR_PROGRESSIVO_3, riuso);
}

int fnCercaUltimo(const char* prefisso, const char* archivio, int lunghezzaPrefisso) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return -1;
    if (lunghezzaPrefisso < 0 || a.lunghezzaRecord() < lunghezzaPrefisso + 2) return -1;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    char* r = buffer.data();
    std::memcpy(r, prefisso, static_cast<std::size_t>(lunghezzaPrefisso));
    impostaIntero(r, lunghezzaPrefisso, 32767);
    // The last record of the prefix is the one before the first record past it.
    const int rc = a.leggiDaChiave(buffer) == 0 ? a.leggiPrecedente(buffer) : a.leggiUltimo(buffer);
    if (rc != 0) return 1;
    if (std::memcmp(r, prefisso, static_cast<std::size_t>(lunghezzaPrefisso)) != 0) return 1;
    return intero(r, lunghezzaPrefisso) + 1;
}

}  // namespace kal::filing

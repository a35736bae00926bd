#include "filing_engine/archives/progressivi.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}
void impostaIntero(char* r, int offset, int v) {
    core::salvaInt16(r + offset, static_cast<int16_t>(v));
}

// The highest integer at `offsetProgressivo` among the records whose first `lunghezzaChiave`
// bytes (the key fields before the progressive) equal the key's, + 1. For a record accepted by
// `riuso`, its own progressive instead. -1 when the archive does not open.
template <class Riuso>
int prossimoProgressivo(const char* chiave, const std::string& percorso, const char* nome,
                        int lunghezzaChiave, int offsetProgressivo, Riuso riuso) {
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), nome);
        return -1;
    }
    if (a.lunghezzaRecord() < offsetProgressivo + 2) return -1;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    char* r = buffer.data();
    std::memcpy(r, chiave, static_cast<std::size_t>(lunghezzaChiave));
    impostaIntero(r, offsetProgressivo, 0);
    int massimo = 0;
    for (int rc = a.leggiDaChiave(buffer); rc == 0; rc = a.leggiSuccessivo(buffer)) {
        if (std::memcmp(r, chiave, static_cast<std::size_t>(lunghezzaChiave)) != 0) break;
        if (riuso(r)) return intero(r, offsetProgressivo);
        massimo = std::max(massimo, intero(r, offsetProgressivo));
    }
    return massimo + 1;
}

constexpr auto nessunRiuso = [](const char*) { return false; };

}  // namespace

int fnProssimoProgressivoTele(const char* chiave, const char* archivio) {
    return prossimoProgressivo(chiave, archivio, archivio, 36, 36, nessunRiuso);
}

int fnProssimoProgressivoTeleDA(const char* chiave, const char* archivio) {
    return prossimoProgressivo(chiave, archivio, archivio, 16, 16, nessunRiuso);
}

int fnProssimoProgressivoTeleCig(const char* chiave, const char* archivio) {
    return prossimoProgressivo(chiave, archivio, archivio, 18, 18, nessunRiuso);
}

int fnProssimoProgressivoTeleR(const char* parametri, const char* chiave, int evento) {
    // A record of the same event is given its progressive again rather than a new one.
    const char tipo = chiave[0];
    const int a93 = intero(chiave, 93), a95 = intero(chiave, 95);
    auto riuso = [&](const char* r) {
        if (tipo == 'C') return intero(r, 93) == a93 && intero(r, 95) == a95;
        if (tipo == 'E') return intero(r, 110) == evento;
        return false;
    };
    return prossimoProgressivo(chiave, percorsoArchivioLav(aziendaParametri(parametri), "tele_r"),
                               "tele_r", 36, 36, riuso);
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

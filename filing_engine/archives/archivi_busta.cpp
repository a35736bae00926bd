#include "filing_engine/archives/archivi_busta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace eb = pds::evcigbs;

// The payslip key after its first letter: year, employee, month, kind, number (bytes 1 to 9).
// Every companion record begins with it.
constexpr const pds::Campo* CHIAVE_BUSTA[] = {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE,
                                              &bu::BU_GENERE, &bu::BU_NUMERO};
// The integers that follow the payslip key in the longest companion key (evcigbs).
constexpr const pds::Campo* INTERI_DOPO_CHIAVE[] = {&eb::EB_TIPO_CIG, &eb::EB_PROGRESSIVO,
                                                    &eb::EB_EVENTO, &eb::EB_CAUSALE};
constexpr int LUNGHEZZA_RECORD_LAVORO = pds::buste::tracciato.lunghezza;
constexpr int LUNGHEZZA_RECORD_BUSCONFS = pds::busconfs::tracciato.lunghezza;

// The folder of the payslip engine's TEMP work archives, with a trailing separator; empty when
// it cannot be had.
std::string cartellaTemporanea() {
    return labor::fnCartellaTemporaneaLavoro();
}

int scriviPercorso(std::string_view p, char* percorso, int dimensione) {
    if (percorso == nullptr || dimensione <= 0) return 0;
    const int n = std::min<int>(static_cast<int>(p.size()), dimensione - 1);
    std::memcpy(percorso, p.data(), static_cast<std::size_t>(n));
    percorso[n] = '\0';
    return n;
}

int percorsoArchivioPaghe(int azienda, const char* nome, char* percorso, int dimensione) {
    // Asked for every walk over a payslip's records: a company of four digits is written
    // straight in, any other number as the formatter prints it.
    if (azienda > 0 && azienda <= 9999) {
        constexpr std::string_view CARTELLA = "/usr/pag/";
        const std::string_view archivio(nome);
        char testo[128];
        if (CARTELLA.size() + 5 + archivio.size() <= sizeof testo) {
            char* p = std::copy(CARTELLA.begin(), CARTELLA.end(), testo);
            *p++ = static_cast<char>('0' + azienda / 1000);
            *p++ = static_cast<char>('0' + azienda / 100 % 10);
            *p++ = static_cast<char>('0' + azienda / 10 % 10);
            *p++ = static_cast<char>('0' + azienda % 10);
            *p++ = '/';
            p = std::copy(archivio.begin(), archivio.end(), p);
            return scriviPercorso(std::string_view(testo, static_cast<std::size_t>(p - testo)),
                                  percorso, dimensione);
        }
    }
    if (azienda > 0)
        return scriviPercorso(fmt::format("/usr/pag/{:04d}/{}", azienda, nome), percorso,
                              dimensione);
    const std::string temporanea = cartellaTemporanea();
    return scriviPercorso(temporanea.empty() ? std::string() : temporanea + nome, percorso,
                          dimensione);
}

void mostraApertura(int errore, int accesso, const char* percorso) {
    char testo[600];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura [%c] archivio: %s", errore,
                  static_cast<char>(accesso), percorso);
    base::errdisp(99, testo);
}

bool apertoOMostrato(const isam::ArchivioAperto& archivio, const char* percorso, int accesso) {
    if (archivio) return true;
    mostraApertura(archivio.errore(), accesso, percorso);
    return false;
}

// True when the record belongs to the payslip (bytes 1 to 9 of the key; the first letter is the
// archive's own).
bool dellaBusta(const char* record, const char* busta) {
    for (const pds::Campo* campo : CHIAVE_BUSTA)
        if (std::memcmp(pds::posto(record, *campo), pds::posto(busta, *campo), campo->lunghezza) !=
            0)
            return false;
    return true;
}

// The first key of the payslip's records in the `lunghezza` bytes of `r`: `lettera` and the
// payslip key, then zeroes.
void chiaveIniziale(char* r, std::size_t lunghezza, char lettera, const char* busta) {
    std::fill(r, r + lunghezza, 0);
    *pds::posto(r, bu::BU_TIPO) = lettera;
    for (const pds::Campo* campo : CHIAVE_BUSTA)
        pds::copia(r, busta, *campo);
    // The integers after the payslip key start from the lowest value.
    for (const pds::Campo* campo : INTERI_DOPO_CHIAVE)
        if (static_cast<std::size_t>(campo->fine()) <= lunghezza) pds::setIntero(r, *campo, -32768);
}

void chiaveIniziale(std::vector<char>& r, char lettera, const char* busta) {
    chiaveIniziale(r.data(), r.size(), lettera, busta);
}

// Walks the payslip's records of an open archive in key order; the visitor answers false to stop.
template <class Visitatore>
void scorriBusta(isam::ArchivioAperto& archivio, char lettera, const char* busta,
                 Visitatore&& visita) {
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    chiaveIniziale(r, lettera, busta);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != lettera || !dellaBusta(r.data(), busta)) break;
        if (!visita(r.data(), static_cast<int>(r.size()))) break;
    }
}

void copia(char* destinazione, const char* origine, int lunghezza) {
    if (destinazione != nullptr)
        std::memcpy(destinazione, origine,
                    static_cast<std::size_t>(std::min(lunghezza, LUNGHEZZA_RECORD_LAVORO)));
}

// One evcigbs record of the payslip with the pay-item code and, when `evento` is not -1, the
// event. 1, 0, -1.
int cercaEvCigBs(const char* percorso, const char* busta, int valore, int evento, char* record) {
    if (percorso == nullptr || busta == nullptr) return -1;
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!apertoOMostrato(archivio, percorso, 'r')) return -1;
    int trovato = 0;
    scorriBusta(archivio, 'A', busta, [&](const char* r, int lunghezza) {
        if (pds::intero(r, eb::EB_CAUSALE) != valore) return true;
        if (evento != -1 && pds::intero(r, eb::EB_EVENTO) != evento) return true;
        copia(record, r, lunghezza);
        trovato = 1;
        return false;
    });
    return trovato;
}

// The next record of the payslip for the caller's iterator. On the first call (`*fd` negative)
// the archive is opened, the key `chiave` selected (0 the primary key) and the first record at
// or after the payslip's key read; with another key the text field `campoVuoto` (when given) of
// the starting key is blank. Through the primary key the payslip's records follow one another, so
// the first record of another payslip ends them; through another key other payslips' records are
// passed over.
// With `daCapo` the walk starts again from the payslip's first key on a handle already open (a
// walk of another letter of the same archive before it).
int leggiSuccessivo(const char* percorso, char lettera, const char* busta, int* fd, char* record,
                    int lunghezza, int chiave, const pds::Campo* campoVuoto, bool daCapo = false) {
    if (percorso == nullptr || busta == nullptr || fd == nullptr || record == nullptr) return -1;
    int rc;
    if (*fd < 0 || daCapo) {
        if (*fd < 0) {
            *fd = fnApriArchivioModo(percorso, 'r');
            if (*fd < 0) return -1;
            if (chiave != 0 && isam::isamkey(*fd, chiave) < 0) return -1;
        }
        // The starting key is composed in the caller's record, which the read then fills.
        chiaveIniziale(record, static_cast<std::size_t>(lunghezza), lettera, busta);
        if (chiave != 0 && campoVuoto != nullptr && campoVuoto->fine() <= lunghezza)
            pds::setTesto(record, *campoVuoto, "");
        rc = isam::isamrg(*fd, record, 0);
    } else {
        rc = isam::isamrn(*fd, record, 0);
    }
    for (; rc == 0; rc = isam::isamrn(*fd, record, 0)) {
        if (*pds::posto(record, bu::BU_TIPO) == lettera && dellaBusta(record, busta)) return 1;
        if (chiave == 0) return 0;
    }
    return 0;
}

}  // namespace

int fnPathArchivioBusCausa(int azienda, char* percorso, int dimensione) {
    return percorsoArchivioPaghe(azienda, "buscausa", percorso, dimensione);
}
int fnPathArchivioBusRes30(int azienda, char* percorso, int dimensione) {
    return percorsoArchivioPaghe(azienda, "busres30", percorso, dimensione);
}
int fnPathArchivioBusDimd(int azienda, char* percorso, int dimensione) {
    return percorsoArchivioPaghe(azienda, "busdimd", percorso, dimensione);
}
int fnPathArchivioBusConfs(int azienda, char* percorso, int dimensione) {
    return percorsoArchivioPaghe(azienda, "busconfs", percorso, dimensione);
}
int fnPathArchivioEvCigBs(int azienda, char* percorso, int dimensione) {
    return percorsoArchivioPaghe(azienda, "evcigbs", percorso, dimensione);
}

int fnPathArchivioBusteLog(int azienda, int anno, char* percorso, int dimensione) {
    return scriviPercorso(azienda > 0 ? fmt::format("/usr/pag/{:04d}/bustelog{:04d}", azienda, anno)
                                      : fmt::format("bustelog{:04d}", anno),
                          percorso, dimensione);
}

int fnApriArchivioModo(const char* percorso, int accesso) {
    if (percorso == nullptr) return -1;
    const int fd = isam::isamoo(percorso, accesso, 'm');
    if (fd >= 0) return fd;
    mostraApertura(isam::get_iserrno(), accesso, percorso);
    return -1;
}

int fnLeggiBusCausa(const char* percorso, const char* busta, int riga, char* record) {
    if (percorso == nullptr || busta == nullptr) return -1;
    return labor::fnLeggiBusCausa(labor::canaleArchivioLavoroBase(), percorso, busta, riga, record);
}

int fnLeggiPrimoBusCausa(int azienda, const char* percorso, int riga, const char* busta,
                         char* codice) {
    const int lunghezza = pds::buscausa::BC_CODICE.lunghezza;
    if (codice != nullptr) std::memset(codice, ' ', static_cast<std::size_t>(lunghezza));
    char proprio[300];
    if (percorso == nullptr || percorso[0] == '\0') {
        fnPathArchivioBusCausa(azienda, proprio, sizeof proprio);
        percorso = proprio;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_LAVORO, 0);
    const int esito = fnLeggiBusCausa(percorso, busta, riga, r.data());
    if (esito == 1 && codice != nullptr)
        std::memcpy(codice, pds::posto(r.data(), pds::buscausa::BC_CODICE),
                    static_cast<std::size_t>(lunghezza));
    return esito;
}

int fnLeggiEvCigBs(const char* percorso, const char* busta, int valore, char* record) {
    return cercaEvCigBs(percorso, busta, valore, -1, record);
}

int fnCercaEvCigBs(const char* percorso, const char* busta, int valore, int evento, char* record) {
    return cercaEvCigBs(percorso, busta, valore, evento, record);
}

int fnLeggiSuccessivoEvCigBs(const char* percorso, const char* busta, int* fd, char* record) {
    return leggiSuccessivo(percorso, 'A', busta, fd, record, LUNGHEZZA_RECORD_LAVORO, 0, nullptr);
}

int fnLeggiSuccessivoBusRes30(const char* percorso, const char* busta, int* fd, char* record,
                              int chiave) {
    return leggiSuccessivo(percorso, 'A', busta, fd, record, LUNGHEZZA_RECORD_LAVORO, chiave,
                           &pds::busres30::BR_CODICE);
}

int fnCodiceFiscaleVoceBusres30(int azienda, const char* percorso, int /*voce*/,
                                const char* busta, char* codice) {
    namespace rs = pds::busres30;
    std::memset(codice, ' ', static_cast<std::size_t>(rs::BR_CODICE.lunghezza));
    std::array<char, 512> proprio{};
    if (percorso == nullptr || *percorso == '\0') {
        if (fnPathArchivioBusRes30(azienda, proprio.data(), static_cast<int>(proprio.size())) <= 0)
            return 0;
        percorso = proprio.data();
    }
    std::vector<char> riga(static_cast<std::size_t>(rs::tracciato.lunghezza), '\0');
    int fd = -1;
    int trovato = 0;
    while (fnLeggiSuccessivoBusRes30(percorso, busta, &fd, riga.data(), 0) == 1) {
        const std::string_view c = pds::testo(riga.data(), rs::BR_CODICE);
        if (c.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) continue;
        std::memcpy(codice, c.data(), c.size());
        trovato = 1;
        break;
    }
    if (fd >= 0) isam::isamcl(fd);
    return trovato;
}

int fnLeggiSuccessivoBusConfs(const char* percorso, char lettera, const char* busta, int* fd,
                              char* record, int chiave) {
    return leggiSuccessivo(percorso, lettera, busta, fd, record, LUNGHEZZA_RECORD_BUSCONFS, chiave,
                           &pds::busconfs::BF_56);
}

int fnLeggiPrimoBusConfs(const char* percorso, char lettera, const char* busta, int* fd,
                         char* record) {
    return leggiSuccessivo(percorso, lettera, busta, fd, record, LUNGHEZZA_RECORD_BUSCONFS, 0,
                           &pds::busconfs::BF_56, true);
}

int fnScorriEvCigBs(const char* percorso, const char* busta, VisitatoreRecordBusta visitatore,
                    void* dati) {
    if (percorso == nullptr || busta == nullptr) return -1;
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!apertoOMostrato(archivio, percorso, 'r')) return -1;
    const bool chiedi = visitatore != nullptr && dati != nullptr;
    int contati = 0;
    scorriBusta(archivio, 'A', busta, [&](const char* r, int) {
        const int risposta = chiedi ? visitatore(r, dati) : 1;
        if (risposta == 2) return false;
        if (risposta != 3) ++contati;
        return true;
    });
    return contati;
}

int fnScorriLogBusta(int azienda, const char* busta, int riga, VisitatoreRecordBusta visitatore,
                     void* dati) {
    if (busta == nullptr || visitatore == nullptr) return 0;
    char percorso[300];
    fnPathArchivioBusteLog(azienda, static_cast<int>(pds::intero(busta, bu::BU_ANNO)), percorso,
                           sizeof percorso);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return 0;
    scorriBusta(archivio, *pds::posto(busta, bu::BU_TIPO), busta, [&](const char* r, int) {
        if (riga != -1 && pds::intero(r, pds::bustelog::BL_SEZIONE) != riga) return true;
        return visitatore(r, dati) != 2;
    });
    return 0;
}

}  // namespace kal::filing

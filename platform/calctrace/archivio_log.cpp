#include "platform/calctrace/archivio_log.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calctrace/record_log.hpp"
#include "platform/calctrace/riga_passo.hpp"
#include "platform/calctrace/righe_log_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/isam.hpp"
#include "platform/isam/modifiche_nome.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::calclog {

namespace {

// Closes the archive on every path.
class Archivio {
  public:
    explicit Archivio(const char* nome) : fd_(apriArchivioLog(nome)) {}
    ~Archivio() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// The log archives are the current company folder's: a change of a payslip's log (its sections
// deleted, its lines written, its copy taken or put back) is one transaction of each archive,
// written whole, not one per line. Inside the scope of the payslip's operation that scope holds
// it.
// `fallita` answers when what the change wrote could not be committed (it is then dropped).
template <typename Corpo>
int modificaLog(int fallita, Corpo corpo) {
    isam::AmbitoModifica modifica({env::cartellaCorrente()});
    const int esito = corpo();
    return modifica.chiudi() == 0 ? esito : fallita;
}

// A name of the binding: at most the bytes of its slot, terminated.
std::string nome(const char* campo, size_t dimensione) {
    return std::string(campo, strnlen(campo, dimensione));
}

// The sections that the payslip's lines of an archive belong to.
std::set<int> sezioniArchiviate(int fd, const char* chiave) {
    std::set<int> sezioni;
    std::vector<char> record(LUNGHEZZA_RECORD_LOG, '\0');
    std::memcpy(record.data(), chiave, LUNGHEZZA_CHIAVE_BUSTA);
    pds::setIntero(record.data(), pds::bustelog::BL_SEZIONE, INT16_MIN);
    pds::setIntero(record.data(), pds::bustelog::BL_RIGA, 0);
    int rc = isam::isamrg(fd, record.data(), 0);
    while (rc == 0 && std::memcmp(record.data(), chiave, LUNGHEZZA_CHIAVE_BUSTA) == 0) {
        sezioni.insert(pds::intero(record.data(), pds::bustelog::BL_SEZIONE));
        rc = isam::isamrn(fd, record.data(), 0);
    }
    return sezioni;
}

int cancellaSezioni(const LogCalcoliBinding& binding, int fd, const char* chiave,
                    const std::set<int>& sezioni) {
    auto cancella = callbackLog<FnCancellaRigheLogBusta>(binding.fnCancellaRigheLogBusta);
    if (cancella == nullptr) return -1;
    for (int s : sezioni)
        cancella(chiave, fd, s);
    return 0;
}

// The payslip's whole stored log of an archive goes: in one statement, or, when that is refused
// (a line held by another handle), section by section through the engine, which reports the
// lines it cannot delete and deletes the others.
int cancellaLogBusta(const LogCalcoliBinding& binding, int fd, const char* chiave) {
    if (callbackLog<FnCancellaRigheLogBusta>(binding.fnCancellaRigheLogBusta) == nullptr) return -1;
    if (cancellaRigheBusta(chiave, fd) == 0) return 0;
    return cancellaSezioni(binding, fd, chiave, sezioniArchiviate(fd, chiave));
}

// The lines of the operation's log that belong to `sezioni` (all of them without), numbered from
// 1 within each section in the order they were recorded.
std::vector<RigaDaArchiviare> righeDaArchiviare(const AreaLavoroLog& area,
                                                const std::set<int>* sezioni) {
    std::vector<RigaDaArchiviare> righe;
    righe.reserve(area.righe().size());
    // The engines' sections are counted in place, any other in a map.
    constexpr int CONTATE = 256;
    std::array<int, CONTATE> numeriContati{};
    std::map<int, int> numeri;
    for (const RigaLog& r : area.righe()) {
        if (sezioni != nullptr && !sezioni->contains(r.sezione)) continue;
        const int numero = r.sezione >= 0 && r.sezione < CONTATE
                               ? ++numeriContati[static_cast<size_t>(r.sezione)]
                               : ++numeri[r.sezione];
        if (numero > INT16_MAX) continue;  // the line number has two bytes
        righe.push_back({r.sezione, numero, &r.testo});
    }
    return righe;
}

// Writes the lines at `posti` of `righe` through the engine.
int scriviRighe(const LogCalcoliBinding& binding, int fd, const char* chiave,
                const std::vector<RigaDaArchiviare>& righe, const std::vector<size_t>& posti) {
    auto scrivi = callbackLog<FnScriviRigaLog>(binding.sbScriviRigaLog);
    if (scrivi == nullptr) return -1;
    for (const size_t i : posti)
        scrivi(chiave, righe[i].sezione, righe[i].riga, righe[i].testo->c_str(), fd);
    return 0;
}

// Every section number fits the two bytes of the stored key.
bool sezioniArchiviabili(const std::set<int>& sezioni) {
    return sezioni.empty() || (*sezioni.begin() >= INT16_MIN && *sezioni.rbegin() <= INT16_MAX);
}

// The payslip's stored log as the last whole transfer of this thread left it. The engine carries
// the log of a payslip held back unsaved and then, at the end of the same operation, the log of
// its calculation, most often the very same lines. While the payslip's reads scope is still the
// one the transfer ran in and no archive of that name was changed since by this process (its
// writes, the commit or rollback of its transaction, a rebuild or release of its files all move
// the count), the stored lines are the ones the transfer left: a whole transfer of the same lines
// has nothing to write and is done without reading them again. Another process cannot write the
// archive while the transaction holds the lines written (its commit moves the count): the lines
// are kept only after a transfer that added some. Nothing is ever
// written or deleted on the strength of what is kept: any other transfer walks the stored lines.
struct LogRiportato {
    // A stored line: its key and where its text, as the record stores it without the blanks
    // that fill it, lies in `testi`.
    struct Riga {
        int sezione = 0;
        int riga = 0;
        size_t inizio = 0;
        size_t lunghezza = 0;
    };
    bool valido = false;
    std::uint64_t ambito = 0;
    const std::atomic<std::uint64_t>* contatore = nullptr;
    std::uint64_t modifiche = 0;
    std::string cartella;
    std::string archivio;
    std::array<char, LUNGHEZZA_CHIAVE_BUSTA> chiave{};
    // The stored lines, their texts one after the other in room that stays from one to the next.
    std::vector<Riga> righe;
    std::string testi;
};

LogRiportato& logRiportato() {
    thread_local LogRiportato riportato;
    return riportato;
}

// Whether the stored log of `busta` in the archive `archivio` of `cartella` is known to be `righe`.
bool logGiaRiportato(const std::string& cartella, const std::string& archivio, const char* busta,
                     const std::vector<RigaDaArchiviare>& righe) {
    const LogRiportato& r = logRiportato();
    if (!r.valido || r.ambito == 0 || r.ambito != labor::numeroAmbitoLetture() ||
        r.contatore->load(std::memory_order_relaxed) != r.modifiche ||
        r.righe.size() != righe.size() ||
        std::memcmp(r.chiave.data(), busta, LUNGHEZZA_CHIAVE_BUSTA) != 0 ||
        r.archivio != archivio || r.cartella != cartella)
        return false;
    for (size_t i = 0; i < righe.size(); ++i) {
        const LogRiportato::Riga& k = r.righe[i];
        if (k.sezione != righe[i].sezione || k.riga != righe[i].riga ||
            std::string_view(r.testi).substr(k.inizio, k.lunghezza) !=
                testoRiga(righe[i].testo->c_str()))
            return false;
    }
    return true;
}

// Keeps `righe` as the stored log of `busta`, which the transfer just left exactly so.
void ricordaLogRiportato(std::string cartella, const std::string& archivio, const char* busta,
                         const std::vector<RigaDaArchiviare>& righe) {
    LogRiportato& r = logRiportato();
    r.valido = false;
    r.ambito = labor::numeroAmbitoLetture();
    if (r.ambito == 0) return;
    if (r.archivio != archivio || r.contatore == nullptr) {
        r.archivio = archivio;
        r.contatore = &isam::modificheArchivioNome(archivio);
    }
    r.modifiche = r.contatore->load(std::memory_order_relaxed);
    r.cartella = std::move(cartella);
    std::memcpy(r.chiave.data(), busta, LUNGHEZZA_CHIAVE_BUSTA);
    r.righe.resize(righe.size());
    r.testi.clear();
    for (size_t i = 0; i < righe.size(); ++i) {
        const std::string_view testo = testoRiga(righe[i].testo->c_str());
        r.righe[i] = {righe[i].sezione, righe[i].riga, r.testi.size(), testo.size()};
        r.testi += testo;
    }
    r.valido = true;
}

int riporta(const LogCalcoliBinding& binding, const char* busta, int finale, const int* soloCampo) {
    AreaLavoroLog* area = areaDi(binding);
    if (area == nullptr || busta == nullptr) return -1;
    const std::string nomeAnno = nome(binding.nomeArchivioAnno, sizeof binding.nomeArchivioAnno);
    std::set<int> sezioni;
    bool tutto = false;
    if (soloCampo != nullptr) {
        sezioni.insert(*soloCampo);
    } else {
        auto leggiFlag = callbackLog<FnLeggiFlagLog>(binding.fnLeggiFlagLog);
        // The whole stored log goes: sections this operation did not touch are stale. Every
        // line of the operation is then stored, its section being one it touched.
        tutto = leggiFlag != nullptr && leggiFlag() == 0;
        if (!tutto) sezioni = area->sezioniToccate();
    }
    if (callbackLog<FnScriviRigaLog>(binding.sbScriviRigaLog) == nullptr ||
        callbackLog<FnCancellaRigheLogBusta>(binding.fnCancellaRigheLogBusta) == nullptr)
        return -1;
    const std::vector<RigaDaArchiviare> righe =
        righeDaArchiviare(*area, tutto ? nullptr : &sezioni);
    const bool archiviabili =
        tutto ? area->sezioniToccateTra(INT16_MIN, INT16_MAX) : sezioniArchiviabili(sezioni);
    std::string cartella = env::cartellaCorrente();
    // The stored log known to be these very lines: neither the archive nor a change of it is
    // needed.
    if (tutto && archiviabili && logGiaRiportato(cartella, nomeAnno, busta, righe)) {
        if (finale == 1) area->svuota();
        return 0;
    }
    return modificaLog(-1, [&] {
        Archivio anno(nomeAnno.c_str());
        if (anno.fd() < 0) return -1;
        logRiportato().valido = false;
        const std::uint64_t aggiuntePrima = righeLogAggiunte();
        // The stored lines are brought to the new ones where they stand; when that cannot be
        // done, the stored lines of the sections go and the new ones are written after.
        std::vector<size_t> daAggiungere;
        const bool allineate =
            archiviabili && allineaRigheArchiviate(busta, anno.fd(), righe,
                                                   tutto ? nullptr : &sezioni, daAggiungere);
        if (!allineate) {
            if ((tutto ? cancellaLogBusta(binding, anno.fd(), busta)
                       : cancellaSezioni(binding, anno.fd(), busta, sezioni)) != 0) {
                return -1;
            }
            daAggiungere.resize(righe.size());
            for (size_t i = 0; i < righe.size(); ++i)
                daAggiungere[i] = i;
        }
        if (scriviRighe(binding, anno.fd(), busta, righe, daAggiungere) != 0) return -1;
        // Every stored line now stands as written: none was left over, none failed. Kept only
        // when the transfer added lines: its transaction then holds the archive's writes until
        // the scope commits (which moves the count), so no other process can change the lines
        // meanwhile. A transfer that found every line in place holds nothing, and is walked again.
        if (tutto && allineate && !daAggiungere.empty() &&
            righeLogAggiunte() - aggiuntePrima == daAggiungere.size())
            ricordaLogRiportato(std::move(cartella), nomeAnno, busta, righe);
        if (finale == 1) area->svuota();
        return 0;
    });
}

}  // namespace

int riporta_db_log(LogCalcoliBinding binding, const char* busta, int, int finale, int) {
    return riporta(binding, busta, finale, nullptr);
}

int riporta_db_logSingoloIndice(LogCalcoliBinding binding, const char* busta, int, int finale,
                                int campo, int) {
    return riporta(binding, busta, finale, &campo);
}

int cancella_db_log(LogCalcoliBinding binding, const char* busta) {
    return modificaLog(-1, [&] {
        if (busta == nullptr) return -1;
        Archivio anno(nome(binding.nomeArchivioAnno, sizeof binding.nomeArchivioAnno).c_str());
        if (anno.fd() < 0) return -1;
        return cancellaLogBusta(binding, anno.fd(), busta);
    });
}

int cancella_campo_db_log(LogCalcoliBinding binding, const char* busta, int campo) {
    return modificaLog(-1, [&] {
        if (busta == nullptr) return -1;
        Archivio anno(nome(binding.nomeArchivioAnno, sizeof binding.nomeArchivioAnno).c_str());
        if (anno.fd() < 0) return -1;
        return cancellaSezioni(binding, anno.fd(), busta, {campo});
    });
}

int backup_db_log(LogCalcoliBinding binding, const char* busta, int) {
    return modificaLog(1, [&] {
        auto copia = callbackLog<FnCopiaLogBusta>(binding.fnBackupLogBusta);
        if (busta == nullptr || copia == nullptr) return 1;
        Archivio anno(nome(binding.nomeArchivioAnno, sizeof binding.nomeArchivioAnno).c_str());
        if (anno.fd() < 0) return 1;
        Archivio copie(nome(binding.nomeArchivio, sizeof binding.nomeArchivio).c_str());
        if (copie.fd() < 0) return 1;
        if (cancellaLogBusta(binding, copie.fd(), busta) != 0) return 1;
        return copia(busta, anno.fd(), copie.fd());
    });
}

int restore_db_log(LogCalcoliBinding binding, const char* busta) {
    return modificaLog(1, [&] {
        auto copia = callbackLog<FnCopiaLogBusta>(binding.fnRipristinoLogBusta);
        if (busta == nullptr || copia == nullptr) return 1;
        Archivio anno(nome(binding.nomeArchivioAnno, sizeof binding.nomeArchivioAnno).c_str());
        if (anno.fd() < 0) return 1;
        Archivio copie(nome(binding.nomeArchivio, sizeof binding.nomeArchivio).c_str());
        if (copie.fd() < 0) return 1;
        if (cancellaLogBusta(binding, anno.fd(), busta) != 0) return 1;
        const int rc = copia(busta, copie.fd(), anno.fd());
        cancellaLogBusta(binding, copie.fd(), busta);
        return rc;
    });
}

}  // namespace kal::calclog

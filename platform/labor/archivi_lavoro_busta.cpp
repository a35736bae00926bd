#include "platform/labor/archivi_lavoro_busta.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/env/variabili_osservate.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/os/cartella_privata.hpp"

namespace kal::labor {

namespace {

namespace fs = std::filesystem;
namespace bu = pds::buste;
namespace klb = pds::chiave_lavoro_busta;

// The folders made for this process's work archives, each removed with everything in it when
// the process ends: a work archive lives only as long as the run that made it. A child the
// process forks keeps the list but removes only the folders it made itself.
struct CartellaDelProcesso {
    std::string temp;     // the TEMP folder it was made in
    std::string privata;  // the folder made there
    pid_t processo;       // the process that made it
};

std::vector<CartellaDelProcesso>& cartelleDelProcesso() {
    static std::vector<CartellaDelProcesso> cartelle;
    return cartelle;
}

void rimuoviCartelleDelProcesso() {
    std::error_code e;
    const pid_t processo = ::getpid();
    for (const CartellaDelProcesso& c : cartelleDelProcesso())
        if (c.processo == processo) fs::remove_all(c.privata, e);
}

// The work folders that processes which no longer run left in the user's own folder: a run that
// was killed, or ended without its exit handlers, cannot take its folder away, and the next run
// does. A folder counts only when it is a real folder of the user's named as this file names them
// ("busta-<process>-<hex>") and its process is gone.
void rimuoviCartelleAbbandonate(const std::string& cartellaUtente) {
    std::error_code e;
    for (fs::directory_iterator i(cartellaUtente, e), fine; !e && i != fine; i.increment(e)) {
        const std::string nome = i->path().filename().string();
        if (!nome.starts_with("busta-")) continue;
        const std::size_t trattino = nome.find('-', 6);
        if (trattino == std::string::npos || trattino == 6) continue;
        const std::string_view cifre(nome.data() + 6, trattino - 6);
        if (!std::all_of(cifre.begin(), cifre.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            cifre.size() > 9)
            continue;
        const long processo = std::strtol(std::string(cifre).c_str(), nullptr, 10);
        if (processo <= 0 || processo == static_cast<long>(::getpid())) continue;
        struct stat s {};
        if (::lstat(i->path().c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::getuid())
            continue;
        if (::kill(static_cast<pid_t>(processo), 0) == 0 || errno != ESRCH) continue;
        std::error_code r;
        fs::remove_all(i->path(), r);
    }
}

// The private folder of this process's work archives below the operating system's TEMP folder,
// ending with a separator; empty when there is none or it cannot be made safe. The work archives
// keep fixed names, so they never lie in the shared TEMP folder itself, where a name another user
// created first (a link to a file of ours) would be followed: they go into "<TEMP>/kal-<uid>", the
// user's own folder (0700, refused when it is a link or another user's), in a folder of a unique
// name made for the process (0700). A folder the environment names relative to the
// working directory is made absolute: the record manager resolves a relative name in the current
// company folder, the existence checks in the working directory, and the work archives must be
// the same files for both. One private folder for each TEMP folder the process is given, so that
// a run given another TEMP folder starts without the work archives of the first, and finds them
// again when given the first back.
std::string cercaCartellaTemp() {
    std::error_code e;
    fs::path p = fs::temp_directory_path(e);
    if (e || p.empty()) return {};
    p = fs::absolute(p, e);
    if (e) return {};
    std::string temp = p.lexically_normal().string();
    while (temp.size() > 1 && temp.back() == '/')
        temp.pop_back();
    std::vector<CartellaDelProcesso>& cartelle = cartelleDelProcesso();
    const pid_t processo = ::getpid();
    for (const CartellaDelProcesso& c : cartelle) {
        struct stat s {};
        // Found again only while it is still the folder this process made.
        if (c.temp == temp && c.processo == processo && ::lstat(c.privata.c_str(), &s) == 0 &&
            S_ISDIR(s.st_mode) && s.st_uid == ::getuid())
            return c.privata + "/";
    }
    const std::string utente = os::fnCartellaPrivataIn(temp);
    if (utente.empty()) return {};
    rimuoviCartelleAbbandonate(utente);
    // A name of lower-case letters and digits only, as archive paths are mapped lower case; made
    // with mkdir, which fails on any name already there, a link included.
    std::string modello;
    std::random_device casuale;
    for (int prova = 0;; ++prova) {
        if (prova == 100) return {};
        modello = fmt::format("{}/busta-{}-{:08x}", utente, processo, casuale());
        if (::mkdir(modello.c_str(), 0700) == 0) break;
        if (errno != EEXIST) return {};
    }
    static const bool registrata = std::atexit(rimuoviCartelleDelProcesso) == 0;
    (void)registrata;
    std::erase_if(cartelle, [&](const CartellaDelProcesso& c) {
        return c.temp == temp && c.processo == processo;
    });
    cartelle.push_back({temp, modello, processo});
    return modello + "/";
}

// The TEMP folder as the payslip found it first: a payslip names its work archives some twenty
// times, and each look-up asks the file system whether the folder is there. Found again at the
// next payslip, and whenever the variables that name it change (looked at without going over the
// environment while it stands as it was).
const std::string& cartellaTemp() {
    struct Trovata {
        std::uint64_t ambito = 0;  // 0: nothing kept
        std::string cartella;
    };
    static Trovata trovata;
    static env::VariabiliOsservate variabili{"TMPDIR", "TMP", "TEMP", "TEMPDIR"};
    const std::uint64_t ambito = numeroAmbitoLetture();
    if (ambito == 0) {
        trovata = {0, cercaCartellaTemp()};
        return trovata.cartella;
    }
    const bool stesseVariabili = variabili.uguali();
    if (trovata.ambito != ambito || !stesseVariabili) {
        if (!stesseVariabili) variabili.leggi();
        trovata = {ambito, cercaCartellaTemp()};
    }
    return trovata.cartella;
}

bool copiaFile(const std::string& da, const std::string& a) {
    // Written beside the target and renamed over it, so that the target is always whole and is a
    // new file for the record manager.
    std::error_code e;
    const std::string provvisorio = a + ".nuovo";
    if (!fs::copy_file(da, provvisorio, fs::copy_options::overwrite_existing, e)) return false;
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    fs::rename(provvisorio, a, e);
    if (e) {
        fs::remove(provvisorio, e);
        return false;
    }
    return true;
}

void mostraErroreBase(int codice, const char* testo) {
    base::errdisp(codice, testo);
}

void erroreConPercorso(const CanaleArchivioLavoro& canale, const char* formato, int errore,
                       const char* percorso) {
    char testo[LUNGHEZZA_PERCORSO_LAVORO + 64];
    std::snprintf(testo, sizeof testo, formato, errore, percorso != nullptr ? percorso : "");
    canale.errore(99, testo);
}

}  // namespace

int fnApriArchivioLavoroBase(const char* percorso, int accesso, int blocco) {
    const int fd = isam::isamoo(percorso, accesso, blocco);
    if (fd < 0) {
        char testo[LUNGHEZZA_PERCORSO_LAVORO + 64];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura [%c] archivio: %s",
                      isam::get_iserrno(), static_cast<char>(accesso), percorso);
        base::errdisp(99, testo);
    }
    return fd;
}

const CanaleArchivioLavoro& canaleArchivioLavoroBase() {
    static constexpr CanaleArchivioLavoro canale{fnApriArchivioLavoroBase, mostraErroreBase};
    return canale;
}

ArchivioLavoro::~ArchivioLavoro() {
    if (fd_ >= 0) isam::isamcl(fd_);
}

std::vector<char> ArchivioLavoro::buffer() const {
    const int n = isam::GetRecSize(fd_);
    return std::vector<char>(static_cast<std::size_t>(n > 12 ? n : 12), '\0');
}

const std::string& fnCartellaTemporaneaLavoro() {
    return cartellaTemp();
}

int fnPathArchivioLavoroArea(const char* area, int azienda, const char* nome, char* percorso) {
    std::memset(percorso, 0, LUNGHEZZA_PERCORSO_LAVORO);
    if (nome == nullptr) return 0;
    if (azienda <= 0) {
        // The folder and the name, written in place: asked some twenty times a payslip.
        const std::string& temp = cartellaTemp();
        if (temp.empty()) return 0;
        const std::size_t lunghezzaNome = std::strlen(nome);
        const std::size_t lunghezza = temp.size() + lunghezzaNome;
        if (lunghezza >= LUNGHEZZA_PERCORSO_LAVORO) return 0;
        std::memcpy(percorso, temp.data(), temp.size());
        std::memcpy(percorso + temp.size(), nome, lunghezzaNome);
        return static_cast<int>(lunghezza);
    }
    if (area == nullptr) return 0;
    // Composed whole, so that a path too long is refused rather than cut into another's name.
    fmt::memory_buffer p;
    fmt::format_to(std::back_inserter(p), FMT_COMPILE("{}/{:04d}/{}"), area, azienda, nome);
    if (p.size() >= LUNGHEZZA_PERCORSO_LAVORO) return 0;
    std::memcpy(percorso, p.data(), p.size());
    return static_cast<int>(p.size());
}

int fnCreaArchivioLavoroArea(const char* cartellaModelli, const char* percorso,
                             const char* modello) {
    const std::string cartella = env::WKalChangePathNameArch(std::string_view(cartellaModelli));
    const std::string base = env::percorsoReale(percorso);
    const bool dati = copiaFile(cartella + "/" + modello + ".dat", base + ".dat");
    const bool indice = copiaFile(cartella + "/" + modello + ".idx", base + ".idx");
    return dati && indice ? 1 : 0;
}

void sbChiaveBusta(const char* busta, char* record, char lettera) {
    *pds::posto(record, klb::KLB_LETTERA) = lettera;
    std::memcpy(pds::posto(record, klb::KLB_ANNO), pds::posto(busta, bu::BU_ANNO), 2);
    std::memcpy(pds::posto(record, klb::KLB_DIPENDENTE), pds::posto(busta, bu::BU_DIPENDENTE), 2);
    std::memcpy(pds::posto(record, klb::KLB_MESE), pds::posto(busta, bu::BU_MESE), 2);
    *pds::posto(record, klb::KLB_GENERE) = *pds::posto(busta, bu::BU_GENERE);
    std::memcpy(pds::posto(record, klb::KLB_NUMERO), pds::posto(busta, bu::BU_NUMERO), 2);
    pds::setIntero(record, klb::KLB_PRIMO_CAMPO, 0);
}

int fnStessaChiaveBusta(const char* a, const char* b) {
    for (const pds::Campo* campo : {&klb::KLB_LETTERA, &klb::KLB_ANNO, &klb::KLB_DIPENDENTE,
                                    &klb::KLB_MESE, &klb::KLB_GENERE, &klb::KLB_NUMERO}) {
        if (pds::testo(a, *campo) != pds::testo(b, *campo)) return 0;
    }
    return 1;
}

int fnScriviORiscriviRecordLavoro(const CanaleArchivioLavoro& canale, int fd, const char* record,
                                  const char* percorso, bool conMessaggio) {
    if (isam::isamwa(fd, record) == 0) return 0;
    // Only a key that exists already is rewritten; any other failure of the add is reported.
    int errore = isam::get_iserrno();
    if (errore == isam::EDUPL) {
        if (isam::isamrw(fd, record) == 0) return 0;
        errore = isam::get_iserrno();
    }
    if (conMessaggio)
        erroreConPercorso(canale, "Errore <%d> in scrittura archivio: %s", errore, percorso);
    return 1;
}

int fnLeggiRecordLavoro(const CanaleArchivioLavoro& canale, const char* percorso, char* record) {
    ArchivioLavoro archivio(canale.apri(percorso, 'r', 'm'));
    if (!archivio.aperto()) return -1;
    return isam::isamrk(archivio.fd(), record, 0) == 0 ? 1 : 0;
}

int fnScriviRecordLavoro(const CanaleArchivioLavoro& canale, const char* percorso,
                         const char* record) {
    ArchivioLavoro archivio(canale.apri(percorso, 'u', 'a'));
    if (!archivio.aperto()) return -1;
    return fnScriviORiscriviRecordLavoro(canale, archivio.fd(), record, percorso);
}

int fnCancellaRecordLavoroSingolo(const CanaleArchivioLavoro& canale, const char* percorso,
                                  const char* record) {
    ArchivioLavoro archivio(canale.apri(percorso, 'u', 'm'));
    if (!archivio.aperto()) return -1;
    if (isam::isamdr(archivio.fd(), record) == 0) return 0;
    erroreConPercorso(canale, "Errore <%d> in cancellazione archivio: %s", isam::get_iserrno(),
                      percorso);
    return 1;
}

int fnCancellaRecordLavoroBusta(const CanaleArchivioLavoro& canale, const char* percorso,
                                const char* busta, int offsetFlag, char flag, int* fallite,
                                char lettera) {
    if (fallite != nullptr) *fallite = 0;
    // Manual locking: the walk reads every record of the payslip, also one that another user
    // holds; deleting that one fails and the walk goes on with the next.
    ArchivioLavoro archivio(canale.apri(percorso, 'u', 'm'));
    if (!archivio.aperto()) return -1;
    std::vector<char> chiave = archivio.buffer();
    sbChiaveBusta(busta, chiave.data(), lettera);
    std::vector<char> record = chiave;
    int incontrati = 0;
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        if (offsetFlag >= 0 && record[offsetFlag] != flag) {
            esito = isam::isamrn(archivio.fd(), record.data(), 0);
            continue;
        }
        ++incontrati;
        if (isam::isamdr(archivio.fd(), record.data()) != 0) {
            erroreConPercorso(canale, "Errore <%d> in cancellazione archivio: %s",
                              isam::get_iserrno(), percorso);
            if (fallite != nullptr) ++*fallite;
            esito = isam::isamrn(archivio.fd(), record.data(), 0);
        } else {
            // Positions again from the deleted record's own key: the records before it are gone
            // or have failed already, so each failing record is reported once.
            esito = isam::isamrg(archivio.fd(), record.data(), 0);
        }
    }
    return incontrati > 0 ? 1 : 0;
}

int fnCopiaRecordLavoroBusta(const CanaleArchivioLavoro& canale, const char* sorgente,
                             const char* destinazione, const char* busta, char lettera) {
    ArchivioLavoro da(canale.apri(sorgente, 'r', 'm'));
    if (!da.aperto()) return -1;
    ArchivioLavoro a(canale.apri(destinazione, 'u', 'a'));
    if (!a.aperto()) return -1;
    std::vector<char> chiave = da.buffer();
    sbChiaveBusta(busta, chiave.data(), lettera);
    std::vector<char> record = chiave;
    int incontrati = 0;
    int esito = isam::isamrg(da.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        ++incontrati;
        fnScriviORiscriviRecordLavoro(canale, a.fd(), record.data(), destinazione);
        esito = isam::isamrn(da.fd(), record.data(), 0);
    }
    return incontrati;
}

void sbChiaveBusCausa(const char* busta, char* record) {
    sbChiaveBusta(busta, record);
}

int fnLeggiBusCausa(const CanaleArchivioLavoro& canale, const char* percorso, const char* busta,
                    int voce, char* record) {
    constexpr int LUNGHEZZA = pds::buscausa::tracciato.lunghezza;
    std::vector<char> proprio;
    if (record == nullptr) {
        proprio.resize(LUNGHEZZA);
        record = proprio.data();
    }
    std::memset(record, 0, LUNGHEZZA);
    sbChiaveBusCausa(busta, record);
    pds::setIntero(record, pds::buscausa::BC_RIGA, voce);
    return fnLeggiRecordLavoro(canale, percorso, record);
}

}  // namespace kal::labor

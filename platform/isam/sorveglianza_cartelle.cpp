#include "platform/isam/sorveglianza_cartelle.hpp"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/isam/consegna_insieme.hpp"

namespace kal::isam {

namespace {

// A folder on the way to an archive changes what its path names only by being moved or deleted
// itself (a folder that holds the archive cannot be replaced in place; a path with a symbolic
// link is not watched): only that is asked of it, so that the names created and deleted in
// busy folders such as the temporary ones cost nothing. The archive's own folder reports its
// names too, for the files of the archive.
constexpr uint32_t EVENTI_PERCORSO = IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t EVENTI_CARTELLA =
    EVENTI_PERCORSO | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// The names of an archive's files, and the diary of a set of archives committed as one, whose
// presence an open looks for: the others created and deleted in its folder (the logs of SQLite
// beside them) do not change which file the archive's name stands for.
bool fileArchivio(std::string_view nome) {
    const auto finisce = [&](std::string_view coda) {
        return nome.size() >= coda.size() && nome.substr(nome.size() - coda.size()) == coda;
    };
    return finisce(".dat") || finisce(".idx") || nome == NOME_DIARIO;
}

// The file systems whose changes the kernel of this machine sees all of.
bool fileSystemLocale(const std::string& cartella) {
    struct statfs f {};
    if (statfs(cartella.c_str(), &f) != 0) return false;
    switch (static_cast<unsigned long>(f.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0x01021994UL:  // tmpfs
        case 0xF2F52010UL:  // f2fs
        case 0x794C7630UL:  // overlay
            return true;
        default:
            return false;
    }
}

// Whether the folder's path names it without a symbolic link on the way.
bool senzaCollegamenti(const std::string& cartella) {
    char reale[PATH_MAX];
    return realpath(cartella.c_str(), reale) != nullptr && cartella == reale;
}

bool sotto(const std::string& percorso, const std::string& cartella) {
    if (cartella == "/") return true;
    return percorso.size() > cartella.size() &&
           percorso.compare(0, cartella.size(), cartella) == 0 &&
           percorso[cartella.size()] == '/';
}

// The signal the kernel sends at each report queued on a watch descriptor of the process. Its
// default is to be ignored, so that a signal arriving after the handler was taken by someone else
// does no harm.
constexpr int SEGNALE = SIGURG;

// The signals received so far: a count, so that every watch knows whether one came since its
// own last read.
std::atomic<uint64_t> arrivi{1};
static_assert(std::atomic<uint64_t>::is_always_lock_free);

void gestoreSegnale(int, siginfo_t*, void*) {
    arrivi.fetch_add(1, std::memory_order_relaxed);
}

// Installs the handler once; false when another handler owns the signal (it would take ours for
// its own) or it cannot be installed.
bool gestoreInstallato() {
    static const bool installato = [] {
        struct sigaction prima {};
        if (sigaction(SEGNALE, nullptr, &prima) != 0) return false;
        const bool libero = (prima.sa_flags & SA_SIGINFO) == 0 &&
                            (prima.sa_handler == SIG_DFL || prima.sa_handler == SIG_IGN);
        if (!libero) return false;
        struct sigaction a {};
        a.sa_sigaction = gestoreSegnale;
        a.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&a.sa_mask);
        return sigaction(SEGNALE, &a, nullptr) == 0;
    }();
    if (!installato) return false;
    // Still ours: a library loaded later may have taken it.
    struct sigaction ora {};
    return sigaction(SEGNALE, nullptr, &ora) == 0 && (ora.sa_flags & SA_SIGINFO) != 0 &&
           ora.sa_sigaction == gestoreSegnale;
}

}  // namespace

bool SorveglianzaCartelle::attivaSegnale() {
    const bool giaQui = segnalato_ && pthread_equal(proprietario_, pthread_self()) != 0;
    segnalato_ = false;
    if (fd_ < 0) return false;
    sigset_t bloccati;
    const bool possibile = gestoreInstallato() &&
                           pthread_sigmask(SIG_BLOCK, nullptr, &bloccati) == 0 &&
                           sigismember(&bloccati, SEGNALE) == 0;
    // The kernel signals this thread already, and its handler is still ours.
    if (possibile && giaQui) return segnalato_ = true;
    const int flag = fcntl(fd_, F_GETFL);
    if (flag < 0) return false;
    if (!possibile) {
        // The signal would reach a handler that is not ours: none is sent.
        if ((flag & O_ASYNC) != 0) fcntl(fd_, F_SETFL, flag & ~O_ASYNC);
        return false;
    }
    struct f_owner_ex proprietario {};
    proprietario.type = F_OWNER_TID;
    proprietario.pid = static_cast<pid_t>(syscall(SYS_gettid));
    if (fcntl(fd_, F_SETSIG, SEGNALE) != 0 || fcntl(fd_, F_SETOWN_EX, &proprietario) != 0 ||
        fcntl(fd_, F_SETFL, flag | O_ASYNC) != 0)
        return false;
    proprietario_ = pthread_self();
    segnalato_ = true;
    return true;
}

bool SorveglianzaCartelle::nessunArrivo() const {
    return sostituite_.empty() && segnalato_ &&
           pthread_equal(proprietario_, pthread_self()) != 0 &&
           arrivi.load(std::memory_order_acquire) == arriviLetti_;
}

void SorveglianzaCartelle::riverifica() {
    ++giro_;
    ++segno_;
    inGiro_ = true;
    if (fd_ < 0) return;
    attivaSegnale();
    arriviLetti_ = 0;
}

SorveglianzaCartelle::~SorveglianzaCartelle() {
    chiudi();
}

bool SorveglianzaCartelle::sorvegliaCartella(const std::string& cartella, bool foglia) {
    const auto it = perCartella_.find(cartella);
    if (it != perCartella_.end() && (it->second.foglia || !foglia)) return true;
    const int wd =
        inotify_add_watch(fd_, cartella.c_str(), foglia ? EVENTI_CARTELLA : EVENTI_PERCORSO);
    if (wd < 0) return false;
    if (it != perCartella_.end()) {
        // A folder watched on the way, now an archive's own folder: the same watch asks for more.
        // Another watch means that the path names another folder since, which the events of
        // the first one are about to report: not trusted until they are read.
        if (wd != it->second.wd) return false;
        it->second.foglia = true;
        return true;
    }
    perDescrittore_[wd] = cartella;
    perCartella_[cartella] = {wd, foglia};
    return true;
}

bool SorveglianzaCartelle::confermata(const std::string& cartella) {
    const auto it = perCartella_.find(cartella);
    if (it == perCartella_.end() || !it->second.foglia) return false;
    if (inGiro_ && it->second.giro == giro_) return true;
    // The watch's descriptor is the one of the folder under the path now.
    const int wd = inotify_add_watch(fd_, cartella.c_str(), EVENTI_CARTELLA);
    if (wd >= 0 && wd == it->second.wd) {
        it->second.giro = giro_;
        return true;
    }
    // A watch of the folder there now that nobody asked for yet: asked for again when it is.
    if (wd >= 0 && perDescrittore_.count(wd) == 0) inotify_rm_watch(fd_, wd);
    sostituite_.push_back(cartella);
    dimentica(cartella);
    return false;
}

bool SorveglianzaCartelle::confermataNelGiro(std::string_view cartella) const {
    const uint64_t segno = segnoConferme();
    if (segno == 0 || segno != segnoConfermate_) return false;
    for (size_t i = 0; i < quanteConfermate_; ++i)
        if (confermate_[i] == cartella) return true;
    return false;
}

void SorveglianzaCartelle::conferma(const std::string& base) {
    if (fd_ < 0) return;
    const size_t barra = base.rfind('/');
    if (barra == std::string::npos || barra == 0) return;
    // A folder confirmed in this run, none let go since: confirmed still.
    const std::string_view cartella(base.data(), barra);
    if (confermataNelGiro(cartella)) return;
    const uint64_t segno = segnoConferme();
    cartellaConferma_.assign(cartella);
    if (complete_.count(cartellaConferma_) == 0 || !confermata(cartellaConferma_)) return;
    ricordaConfermata(cartellaConferma_, segno);
}

void SorveglianzaCartelle::ricordaConfermata(const std::string& cartella, uint64_t segno) {
    if (segno == 0 || segnoConferme() != segno) return;
    if (segnoConfermate_ != segno) {
        quanteConfermate_ = 0;
        segnoConfermate_ = segno;
    }
    if (quanteConfermate_ == MASSIMO_CONFERMATE) return;
    // The texts keep their room from one run to the next.
    if (quanteConfermate_ == confermate_.size()) confermate_.emplace_back();
    confermate_[quanteConfermate_++].assign(cartella);
}

bool SorveglianzaCartelle::sorveglia(const std::string& base) {
    const size_t barra = base.rfind('/');
    if (barra == std::string::npos || base.empty() || base.front() != '/') return false;
    // A folder confirmed in this run, none let go since: watched whole and confirmed still, as
    // the look-ups below would find it.
    if (barra != 0 && confermataNelGiro(std::string_view(base.data(), barra))) return true;
    const std::string cartella = barra == 0 ? std::string("/") : base.substr(0, barra);
    const uint64_t segno = segnoConferme();
    if (complete_.count(cartella) != 0 && confermata(cartella)) {
        if (barra != 0) ricordaConfermata(cartella, segno);
        return true;
    }
    if (escluse_.count(cartella) != 0) return false;
    if (!fileSystemLocale(cartella) || !senzaCollegamenti(cartella)) {
        escluse_.insert(cartella);
        return false;
    }
    if (fd_ < 0) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return false;
        // Before the first watch: no report may come unsignalled.
        attivaSegnale();
        arriviLetti_ = 0;
    }
    // From the root down: a folder is watched before the names inside it are trusted.
    for (size_t fine = 0;;) {
        const std::string parte = fine == 0 ? std::string("/") : cartella.substr(0, fine);
        if (!sorvegliaCartella(parte, fine == cartella.size())) return false;
        if (fine == cartella.size()) break;
        fine = cartella.find('/', fine + 1);
        if (fine == std::string::npos) fine = cartella.size();
        if (parte != "/" && !fileSystemLocale(cartella.substr(0, fine))) {
            escluse_.insert(cartella);
            return false;
        }
    }
    complete_.insert(cartella);
    return true;
}

void SorveglianzaCartelle::dimentica(const std::string& cartella) {
    ++lasciate_;
    ++segno_;
    for (auto it = perCartella_.begin(); it != perCartella_.end();) {
        if (it->first == cartella || sotto(it->first, cartella)) {
            inotify_rm_watch(fd_, it->second.wd);
            perDescrittore_.erase(it->second.wd);
            it = perCartella_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = complete_.begin(); it != complete_.end();) {
        if (*it == cartella || sotto(*it, cartella))
            it = complete_.erase(it);
        else
            ++it;
    }
}

bool SorveglianzaCartelle::eventi(const std::function<void(std::string_view)>& cambiato) {
    if (fd_ < 0) return true;
    if (nessunArrivo()) return true;
    if (!sostituite_.empty()) {
        std::vector<std::string> sostituite;
        sostituite.swap(sostituite_);
        for (const std::string& c : sostituite)
            cambiato(c);
    }
    // Asked from another thread: the signal goes to this one from now on.
    if (segnalato_ && pthread_equal(proprietario_, pthread_self()) == 0) attivaSegnale();
    // Taken before the reads: a report queued while they go on is signalled after it.
    arriviLetti_ = arrivi.load(std::memory_order_acquire);
    alignas(inotify_event) char buffer[16384];
    std::string percorso;
    std::vector<std::string> daDimenticare;
    for (;;) {
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0 && errno == EAGAIN) break;
            chiudi();  // a descriptor that cannot be read reports nothing: trust nothing
            return false;
        }
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if ((e->mask & IN_Q_OVERFLOW) != 0) {
                chiudi();
                return false;
            }
            if (const auto f = perFile_.find(e->wd); f != perFile_.end()) {
                // A write into a watched file, or its watch gone with the file.
                if ((e->mask & IN_IGNORED) != 0)
                    perFile_.erase(f);
                else
                    f->second = ++segniFile_;
                continue;
            }
            const auto it = perDescrittore_.find(e->wd);
            if (it == perDescrittore_.end()) continue;
            if ((e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) {
                // The folder itself is gone from its place.
                cambiato(it->second);
                daDimenticare.push_back(it->second);
                continue;
            }
            if (e->len == 0) continue;
            const std::string_view nome(e->name);
            const bool cartellaSorvegliata = (e->mask & IN_ISDIR) != 0;
            if (!cartellaSorvegliata && !fileArchivio(nome)) continue;
            percorso = it->second == "/" ? std::string() : it->second;
            percorso += '/';
            percorso += e->name;
            cambiato(percorso);
            // A watched folder renamed or replaced: its watch is on the folder that was there.
            if (perCartella_.count(percorso) != 0) daDimenticare.push_back(percorso);
        }
    }
    for (const std::string& c : daDimenticare)
        dimentica(c);
    return true;
}

OsservazioneFile SorveglianzaCartelle::sorvegliaFile(int fd) {
    if (fd_ < 0 || fd < 0) return {};
    // The descriptor's entry in the process's own table leads to the open file itself, even when
    // its name now stands for another file: the watch is on the file the caller holds.
    char nome[32];
    std::snprintf(nome, sizeof nome, "/proc/self/fd/%d", fd);
    const int wd = inotify_add_watch(fd_, nome, IN_MODIFY);
    if (wd < 0) return {};
    const auto [it, nuovo] = perFile_.try_emplace(wd, 0);
    if (nuovo) it->second = ++segniFile_;
    return {wd, istanza_, it->second};
}

bool SorveglianzaCartelle::fileInvariato(const OsservazioneFile& o) const {
    if (o.wd < 0 || fd_ < 0 || o.istanza != istanza_) return false;
    const auto it = perFile_.find(o.wd);
    return it != perFile_.end() && it->second == o.scritture;
}

void SorveglianzaCartelle::sfoltisciFile(const std::vector<int>& tenute) {
    for (auto it = perFile_.begin(); it != perFile_.end();) {
        if (std::binary_search(tenute.begin(), tenute.end(), it->first)) {
            ++it;
            continue;
        }
        inotify_rm_watch(fd_, it->first);
        it = perFile_.erase(it);
    }
}

void SorveglianzaCartelle::chiudi() {
    ++lasciate_;
    ++segno_;
    ++istanza_;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    segnalato_ = false;
    sostituite_.clear();
    perDescrittore_.clear();
    perFile_.clear();
    perCartella_.clear();
    complete_.clear();
    escluse_.clear();
}

void SorveglianzaCartelle::abbandona() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    segnalato_ = false;
}

}  // namespace kal::isam

#include "platform/isam/consegna_insieme.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/isam/blocco_file.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/errori.hpp"

namespace kal::isam {

namespace {

// The diary's signature. The first form's fingerprint went byte by byte; a diary of that form
// left by a process of an earlier build is still read.
constexpr char FIRMA_BYTE[8] = {'K', 'A', 'L', 'D', 'I', 'A', 'R', '1'};
constexpr char FIRMA[8] = {'K', 'A', 'L', 'D', 'I', 'A', 'R', '2'};
// Another process committing a set with an archive of the same folder holds the folder's diary
// for as long as its commits take: waited for up to this long.
constexpr int ATTESA_DIARIO_MS = 5000;

std::string cartellaDi(const std::string& base) {
    const size_t barra = base.rfind('/');
    return barra == std::string::npos ? std::string(".") : base.substr(0, barra);
}

std::string percorsoDiario(const std::string& cartella) {
    return cartella + "/" + NOME_DIARIO;
}

uint64_t improntaPerByte(std::string_view byte) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : byte) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

// The fingerprint of the diary, eight bytes at a step: a diary holds the rows a payslip's save
// changed, as they were, tens of kilobytes written at every save.
uint64_t impronta(std::string_view byte) {
    uint64_t h = 0xcbf29ce484222325ULL ^ byte.size();
    size_t i = 0;
    for (; i + 8 <= byte.size(); i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, byte.data() + i, 8);
        h = (h ^ w) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    }
    for (; i < byte.size(); ++i)
        h = (h ^ static_cast<unsigned char>(byte[i])) * 0x100000001b3ULL;
    return h;
}

void aggiungiTesto(std::string& out, std::string_view t) {
    aggiungiNumeroDiario(out, t.size());
    out.append(t);
}

// The diary: its signature, the copies, the archives with their undo records, the fingerprint of
// all that. Each undo record (`misure` its length) is written straight from its connection;
// `inversi` gets where each lies in the diary.
struct PostoInverso {
    size_t inizio = 0;
    size_t lunghezza = 0;
};
std::string codifica(const std::vector<std::string>& copie,
                     const std::vector<Connessione*>& scritte, const std::vector<size_t>& misure,
                     std::vector<PostoInverso>& inversi) {
    size_t dimensione = sizeof FIRMA + 3 * 8;
    for (const std::string& c : copie)
        dimensione += 8 + c.size();
    for (size_t i = 0; i < scritte.size(); ++i)
        dimensione += 16 + scritte[i]->base().size() + misure[i];
    std::string out;
    out.reserve(dimensione);
    out.append(FIRMA, sizeof FIRMA);
    aggiungiNumeroDiario(out, copie.size());
    for (const std::string& c : copie)
        aggiungiTesto(out, c);
    aggiungiNumeroDiario(out, scritte.size());
    inversi.assign(scritte.size(), PostoInverso{});
    for (size_t i = 0; i < scritte.size(); ++i) {
        aggiungiTesto(out, scritte[i]->base());
        aggiungiNumeroDiario(out, misure[i]);
        inversi[i].inizio = out.size();
        scritte[i]->aggiungiRitorno(out);
        inversi[i].lunghezza = out.size() - inversi[i].inizio;
    }
    aggiungiNumeroDiario(out, impronta(out));
    return out;
}

class Lettore {
  public:
    explicit Lettore(std::string_view b) : b_(b) {}
    bool numero(uint64_t& n) {
        std::string_view resto = b_.substr(p_);
        if (!leggiNumeroDiario(resto, n)) return false;
        p_ += 8;
        return true;
    }
    bool testo(std::string& t) {
        uint64_t n = 0;
        if (!numero(n) || n > b_.size() - p_) return false;
        t.assign(b_.substr(p_, n));
        p_ += n;
        return true;
    }
    size_t posizione() const { return p_; }

  private:
    std::string_view b_;
    size_t p_ = sizeof FIRMA;
};

// False for a diary cut short or not ours.
bool decodifica(std::string_view b, std::vector<std::string>& copie,
                std::vector<DiarioInterrotto::Voce>& voci) {
    if (b.size() < sizeof FIRMA + 8) return false;
    const bool perByte = std::memcmp(b.data(), FIRMA_BYTE, sizeof FIRMA_BYTE) == 0;
    if (!perByte && std::memcmp(b.data(), FIRMA, sizeof FIRMA) != 0) return false;
    Lettore l(b);
    uint64_t n = 0;
    if (!l.numero(n) || n > b.size()) return false;
    copie.resize(n);
    for (std::string& c : copie)
        if (!l.testo(c)) return false;
    if (!l.numero(n) || n > b.size()) return false;
    voci.resize(n);
    for (DiarioInterrotto::Voce& v : voci)
        if (!l.testo(v.base) || !l.testo(v.inverso)) return false;
    const size_t fine = l.posizione();
    uint64_t h = 0;
    const std::string_view contenuto = b.substr(0, fine);
    return l.numero(h) && l.posizione() == b.size() &&
           h == (perByte ? improntaPerByte(contenuto) : impronta(contenuto));
}

bool scriviTutto(int fd, std::string_view b) {
    for (size_t fatti = 0; fatti < b.size();) {
        const ssize_t n = pwrite(fd, b.data() + fatti, b.size() - fatti, static_cast<off_t>(fatti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fatti += static_cast<size_t>(n);
    }
    return true;
}

bool leggiTutto(int fd, std::string& b) {
    b.clear();
    char blocco[1 << 16];
    for (off_t pos = 0;;) {
        const ssize_t n = pread(fd, blocco, sizeof blocco, pos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        b.append(blocco, static_cast<size_t>(n));
        pos += n;
    }
}

// The open file is still the one under its name (no one removed it while it was being locked).
bool ancoraSuNome(int fd, const std::string& percorso) {
    struct stat a {
    }, b{};
    return fstat(fd, &a) == 0 && a.st_nlink > 0 && stat(percorso.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void pausa() {
    struct timespec t {
        0, 1000000L
    };
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The diaries this process keeps from one commit of a set to the next, empty and unlocked
// between them: a payslip's save commits a set in the same folders as the one before, and making
// the diary afresh and removing it again at every save (the file created, its name reported to
// every watch of the folder, the file removed and freed) cost more than writing it.
//
// Only the process that made a diary writes a set into it: a diary found under the name and not
// made here is removed (held, and empty) and made again, so that every watch of the folder hears
// of a diary that may get a set. A process that keeps a diary knows that its own holds no set
// while it is empty; any other empty diary may be another process's kept one, which is looked at
// again at every open. A kept diary may be removed under it by the one that holds it then (an
// undoing or an earlier build that found it empty): its name is checked at the next commit, once
// the lock is taken.
constexpr size_t MAX_DIARI_TENUTI = 8;

struct DiarioTenuto {
    std::string percorso;
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    uint64_t uso = 0;
};

struct DiariTenuti {
    std::mutex m;
    std::vector<DiarioTenuto> diari;
    uint64_t orologio = 0;
    // At the end of the process the kept diaries go, and none is kept after.
    bool finiti = false;
};

DiariTenuti& diariTenuti() {
    static DiariTenuti* d = new DiariTenuti;  // never destroyed: the exit handler empties it
    return *d;
}

// A child of a fork gets the descriptors of its parent's kept diaries: they are the parent's,
// and the child lets them go without touching the files.
std::atomic<bool> diariEreditati{false};

void lasciaEreditati(DiariTenuti& d) {
    if (!diariEreditati.exchange(false)) return;
    for (const DiarioTenuto& t : d.diari)
        close(t.fd);
    d.diari.clear();
}

// An empty diary of this process goes: it is removed when it can be held at once and is still
// under its name and empty; one held by another process right now is left to it. Held shared,
// which keeps every other process from taking it to write a set, and which is no point where a
// test fails the disk: the points of a run stay those of its commits.
void lasciaTenuto(const DiarioTenuto& t) {
    if (cediEsclusivo(t.fd, BYTE_ARCHIVIO)) {
        struct stat st {};
        if (fstat(t.fd, &st) == 0 && st.st_nlink > 0 && st.st_size == 0) unlink(t.percorso.c_str());
    }
    close(t.fd);
}

void lasciaTuttiITenuti() {
    DiariTenuti& d = diariTenuti();
    std::lock_guard lock(d.m);
    lasciaEreditati(d);
    for (const DiarioTenuto& t : d.diari)
        lasciaTenuto(t);
    d.diari.clear();
    d.finiti = true;
}

// The kept diary of the path, taken out of the list (the caller puts it back or closes it):
// its descriptor, or -1.
int prendiTenuto(const std::string& percorso, dev_t& dev, ino_t& ino) {
    DiariTenuti& d = diariTenuti();
    std::lock_guard lock(d.m);
    lasciaEreditati(d);
    for (auto it = d.diari.begin(); it != d.diari.end(); ++it) {
        if (it->percorso != percorso) continue;
        const int fd = it->fd;
        dev = it->dev;
        ino = it->ino;
        d.diari.erase(it);
        return fd;
    }
    return -1;
}

// The diary, emptied and let go after a commit, kept for the next one; false when it cannot be
// kept (the caller removes it).
bool tieni(const std::string& percorso, int fd, dev_t dev, ino_t ino) {
    static const bool registrato = [] {
        pthread_atfork(nullptr, nullptr, [] { diariEreditati.store(true); });
        return std::atexit(lasciaTuttiITenuti) == 0;
    }();
    DiariTenuti& d = diariTenuti();
    std::lock_guard lock(d.m);
    lasciaEreditati(d);
    if (!registrato || d.finiti) return false;
    // Emptied before it is let go: a diary with content that no one holds is a set to undo.
    if (ftruncate(fd, 0) != 0) return false;
    sblocca(fd, BYTE_ARCHIVIO);
    if (d.diari.size() >= MAX_DIARI_TENUTI) {
        const auto vecchio = std::min_element(
            d.diari.begin(), d.diari.end(),
            [](const DiarioTenuto& a, const DiarioTenuto& b) { return a.uso < b.uso; });
        lasciaTenuto(*vecchio);
        d.diari.erase(vecchio);
    }
    d.diari.push_back(DiarioTenuto{percorso, fd, dev, ino, ++d.orologio});
    return true;
}

// Whether the file is an empty diary this process keeps.
bool tenutoQui(dev_t dev, ino_t ino) {
    DiariTenuti& d = diariTenuti();
    std::lock_guard lock(d.m);
    lasciaEreditati(d);
    for (const DiarioTenuto& t : d.diari)
        if (t.dev == dev && t.ino == ino) return true;
    return false;
}

// The folder's diary, empty and held, for the commit of a set: the descriptor (with the file's
// device and inode), or -1 with the error. The diary kept from the commit before is taken again
// while it is still under its name and empty; otherwise one is made. A diary with content that
// no live process holds is a set cut short that is not undone yet: the commit does not go on
// over it (142). Another process's commit in the folder is waited for.
int prendiDiario(const std::string& percorso, int& errore, dev_t& dev, ino_t& ino) {
    int atteso = 0;
    // False when the wait is over (the error set).
    const auto attendi = [&] {
        if (++atteso > ATTESA_DIARIO_MS) {
            errore = EFLOCKED;
            return false;
        }
        pausa();
        return true;
    };
    // The diary held and still under its name: a diary is only ever removed (by the one holding
    // it), never renamed or linked, so the file keeps a link exactly while its name reaches it.
    // 1 when it is the one to use, 0 when it is gone from its name, -1 on an error.
    const auto verifica = [&](int fd, bool fatto) {
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            errore = EDISCO;
            return -1;
        }
        if (st.st_nlink == 0) return 0;
        if (st.st_size > 0) {
            errore = EFLOCKED;
            return -1;
        }
        if (!fatto) {
            // Empty and made elsewhere (another process's kept diary, or one left empty): it
            // goes, and one is made here.
            unlink(percorso.c_str());
            return 0;
        }
        dev = st.st_dev;
        ino = st.st_ino;
        return 1;
    };
    if (const int fd = prendiTenuto(percorso, dev, ino); fd >= 0) {
        for (;;) {
            const EsitoBlocco b = bloccaEsclusivo(fd, BYTE_ARCHIVIO);
            if (b == EsitoBlocco::Occupato && attendi()) continue;
            if (b == EsitoBlocco::Preso) {
                const int v = verifica(fd, true);
                if (v == 1) return fd;
                if (v == 0) break;
            } else if (b == EsitoBlocco::Errore) {
                errore = EDISCO;
            }
            close(fd);
            return -1;
        }
        close(fd);
    }
    for (;;) {
        bool fatto = true;
        int fd = open(percorso.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            fatto = false;
            fd = open(percorso.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) continue;  // removed meanwhile
        }
        if (fd < 0) {
            errore = erroreDaErrno(errno);
            return -1;
        }
        const EsitoBlocco b = bloccaEsclusivo(fd, BYTE_ARCHIVIO);
        if (b == EsitoBlocco::Preso) {
            const int v = verifica(fd, fatto);
            if (v == 1) return fd;
            close(fd);
            if (v < 0) return -1;
            continue;
        }
        close(fd);
        if (b == EsitoBlocco::Errore) {
            errore = EDISCO;
            return -1;
        }
        // Held by a live commit: tried again.
        if (!attendi()) return -1;
    }
}

}  // namespace

int consegnaInsieme(const std::vector<Connessione*>& scritte) {
    // The length of each archive's undo record, 0 for one whose writes changed nothing.
    std::vector<size_t> misure(scritte.size());
    for (size_t i = 0; i < scritte.size(); ++i) {
        if (int e = scritte[i]->misuraRitorno(misure[i])) return e;
    }
    // A set where at most one archive changed its records is that archive's commit, which SQLite
    // makes whole by itself: no diary. The archives whose writes changed nothing follow it.
    const auto cambiato = [&](size_t i) { return misure[i] != 0; };
    size_t cambiati = 0;
    for (size_t i = 0; i < misure.size(); ++i)
        cambiati += cambiato(i) ? 1 : 0;
    if (cambiati <= 1) {
        for (size_t i = 0; i < scritte.size(); ++i) {
            if (!cambiato(i)) continue;
            if (const int e = scritte[i]->consegna(); e != 0) {
                for (Connessione* c : scritte)
                    c->annulla();
                return e;
            }
        }
        for (size_t i = 0; i < scritte.size(); ++i)
            if (!cambiato(i)) scritte[i]->consegna();
        return 0;
    }
    std::vector<std::string> copie;
    for (const Connessione* c : scritte)
        copie.push_back(percorsoDiario(cartellaDi(c->base())));
    // The folders in one order for every process, so that two commits never hold each other's.
    std::sort(copie.begin(), copie.end());
    copie.erase(std::unique(copie.begin(), copie.end()), copie.end());

    struct Preso {
        int fd;
        dev_t dev;
        ino_t ino;
    };
    std::vector<Preso> presi;
    // After a failure: the diaries go (the set is as it was before), or stay with their content
    // when the commits made could not be undone, for the next open to undo them.
    auto lascia = [&](bool rimuovi) {
        for (size_t i = 0; i < presi.size(); ++i) {
            if (rimuovi) unlink(copie[i].c_str());
            close(presi[i].fd);
        }
        presi.clear();
    };
    std::vector<PostoInverso> inversi;
    const std::string contenuto = codifica(copie, scritte, misure, inversi);
    for (const std::string& p : copie) {
        int errore = 0;
        Preso preso{};
        preso.fd = prendiDiario(p, errore, preso.dev, preso.ino);
        if (preso.fd < 0) {
            lascia(true);
            return errore;
        }
        presi.push_back(preso);
        if (!scriviTutto(preso.fd, contenuto)) {
            const int e = errno == ENOSPC ? EPIENO : EDISCO;
            lascia(true);
            return e;
        }
    }
    for (size_t i = 0; i < scritte.size(); ++i) {
        if (const int e = scritte[i]->consegna(); e != 0) {
            // The archives committed so far get back what they held; the others were not
            // committed (the failed one rolled back its own transaction).
            bool disfatti = true;
            for (size_t j = 0; j < i; ++j) {
                const std::string inverso =
                    contenuto.substr(inversi[j].inizio, inversi[j].lunghezza);
                disfatti = scritte[j]->applicaRitorno(inverso) == 0 && disfatti;
            }
            for (size_t j = i + 1; j < scritte.size(); ++j)
                scritte[j]->annulla();
            // Not undone: the diary stays, for the next open to undo them.
            lascia(disfatti);
            return e;
        }
    }
    // Every archive holds the set: a death from here on leaves the diary, and the next open
    // takes the set back whole. Each diary is emptied, let go and kept for the next commit; one
    // that cannot be emptied goes.
    puntoDiUccisione();
    for (size_t i = 0; i < presi.size(); ++i) {
        if (tieni(copie[i], presi[i].fd, presi[i].dev, presi[i].ino)) continue;
        unlink(copie[i].c_str());
        close(presi[i].fd);
    }
    return 0;
}

DiarioInterrotto::DiarioInterrotto(const std::string& cartella) {
    const std::string percorso = percorsoDiario(cartella);
    const int f = open(percorso.c_str(), O_RDWR | O_CLOEXEC);
    if (f < 0) return;
    if (bloccaEsclusivo(f, BYTE_ARCHIVIO) != EsitoBlocco::Preso || !ancoraSuNome(f, percorso)) {
        close(f);
        return;
    }
    std::string contenuto;
    std::vector<std::string> copie;
    std::vector<Voce> voci;
    if (!leggiTutto(f, contenuto)) {
        close(f);  // stays, for an open that can read it
        return;
    }
    if (!decodifica(contenuto, copie, voci)) {
        // Cut short while it was written: no archive of its set had been committed yet.
        unlink(percorso.c_str());
        close(f);
        return;
    }
    fd_.push_back(f);
    copie_.push_back(percorso);
    // The other copies of the same diary are held too, so that no one else undoes the set
    // meanwhile; one still held by someone else leaves the set to it.
    for (const std::string& c : copie) {
        if (c == percorso) continue;
        const int g = open(c.c_str(), O_RDWR | O_CLOEXEC);
        if (g < 0) continue;  // already taken away
        if (bloccaEsclusivo(g, BYTE_ARCHIVIO) != EsitoBlocco::Preso) {
            close(g);
            for (const int d : fd_)
                close(d);
            fd_.clear();
            copie_.clear();
            return;
        }
        if (!ancoraSuNome(g, c)) {
            close(g);
            continue;
        }
        fd_.push_back(g);
        copie_.push_back(c);
    }
    voci_ = std::move(voci);
}

DiarioInterrotto::~DiarioInterrotto() {
    for (const int f : fd_)
        close(f);
}

void DiarioInterrotto::concludi() {
    for (size_t i = 0; i < fd_.size(); ++i) {
        if (ancoraSuNome(fd_[i], copie_[i])) unlink(copie_[i].c_str());
        close(fd_[i]);
    }
    fd_.clear();
    copie_.clear();
    voci_.clear();
}

void aggiungiNumeroDiario(std::string& out, uint64_t n) {
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((n >> (8 * i)) & 0xff);
    out.append(b, sizeof b);
}

bool leggiNumeroDiario(std::string_view& in, uint64_t& n) {
    if (in.size() < 8) return false;
    n = 0;
    for (size_t i = 0; i < 8; ++i)
        n |= static_cast<uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(8);
    return true;
}

bool esisteDiario(const std::string& cartella) {
    struct stat st {};
    if (stat(percorsoDiario(cartella).c_str(), &st) != 0) return false;
    // An empty diary kept here holds no set, and gets one only from this process; any other
    // diary is looked at (an empty one left by a process that ended goes then).
    return st.st_size > 0 || !tenutoQui(st.st_dev, st.st_ino);
}

}  // namespace kal::isam

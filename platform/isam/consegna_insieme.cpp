#include "platform/isam/consegna_insieme.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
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
// all that.
std::string codifica(const std::vector<std::string>& copie,
                     const std::vector<DiarioInterrotto::Voce>& voci) {
    size_t dimensione = sizeof FIRMA + 3 * 8;
    for (const std::string& c : copie)
        dimensione += 8 + c.size();
    for (const DiarioInterrotto::Voce& v : voci)
        dimensione += 16 + v.base.size() + v.inverso.size();
    std::string out;
    out.reserve(dimensione);
    out.append(FIRMA, sizeof FIRMA);
    aggiungiNumeroDiario(out, copie.size());
    for (const std::string& c : copie)
        aggiungiTesto(out, c);
    aggiungiNumeroDiario(out, voci.size());
    for (const DiarioInterrotto::Voce& v : voci) {
        aggiungiTesto(out, v.base);
        aggiungiTesto(out, v.inverso);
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

// The folder's diary, created empty and held, for the commit of a set: the descriptor, or -1 with
// the error. A diary with content that no live process holds is a set cut short that is not undone
// yet: the commit does not go on over it (142).
int prendiDiario(const std::string& percorso, int& errore) {
    for (int atteso = 0;;) {
        const int fd = open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            errore = erroreDaErrno(errno);
            return -1;
        }
        const EsitoBlocco b = bloccaEsclusivo(fd, BYTE_ARCHIVIO);
        if (b == EsitoBlocco::Preso) {
            struct stat st {};
            if (fstat(fd, &st) != 0) {
                close(fd);
                errore = EDISCO;
                return -1;
            }
            // Still under its name: a diary is only ever removed (by the one holding it), never
            // renamed or linked, so the file keeps a link exactly while its name reaches it.
            if (st.st_nlink > 0) {
                if (st.st_size > 0) {
                    close(fd);
                    errore = EFLOCKED;
                    return -1;
                }
                return fd;
            }
        }
        close(fd);
        if (b == EsitoBlocco::Errore) {
            errore = EDISCO;
            return -1;
        }
        // Held by a live commit, or removed by it just now: tried again.
        if (b == EsitoBlocco::Occupato && ++atteso > ATTESA_DIARIO_MS) {
            errore = EFLOCKED;
            return -1;
        }
        if (b == EsitoBlocco::Occupato) pausa();
    }
}

}  // namespace

int consegnaInsieme(const std::vector<Connessione*>& scritte) {
    std::vector<DiarioInterrotto::Voce> voci(scritte.size());
    for (size_t i = 0; i < scritte.size(); ++i) {
        voci[i].base = scritte[i]->base();
        if (int e = scritte[i]->ritorno(voci[i].inverso)) return e;
    }
    // A set where at most one archive changed its records is that archive's commit, which SQLite
    // makes whole by itself: no diary. The archives whose writes changed nothing follow it.
    const auto cambiato = [&](size_t i) { return !voci[i].inverso.empty(); };
    size_t cambiati = 0;
    for (size_t i = 0; i < voci.size(); ++i)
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

    std::vector<int> fd;
    auto lascia = [&](bool rimuovi) {
        for (size_t i = 0; i < fd.size(); ++i) {
            if (rimuovi) unlink(copie[i].c_str());
            close(fd[i]);
        }
        fd.clear();
    };
    const std::string contenuto = codifica(copie, voci);
    for (const std::string& p : copie) {
        int errore = 0;
        const int f = prendiDiario(p, errore);
        if (f < 0) {
            lascia(true);
            return errore;
        }
        fd.push_back(f);
        if (!scriviTutto(f, contenuto)) {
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
            for (size_t j = 0; j < i; ++j)
                disfatti = scritte[j]->applicaRitorno(voci[j].inverso) == 0 && disfatti;
            for (size_t j = i + 1; j < scritte.size(); ++j)
                scritte[j]->annulla();
            // Not undone: the diary stays, for the next open to undo them.
            lascia(disfatti);
            return e;
        }
    }
    // Every archive holds the set: a death from here on leaves the diary, and the next open
    // takes the set back whole.
    puntoDiUccisione();
    lascia(true);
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
    return stat(percorsoDiario(cartella).c_str(), &st) == 0;
}

}  // namespace kal::isam

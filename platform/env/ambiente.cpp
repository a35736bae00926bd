#include "platform/env/ambiente.hpp"
#include "platform/env/generazione_percorsi.hpp"
#include "platform/env/percorso_in_testo.hpp"
#include "platform/env/variabili_osservate.hpp"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace kal::env {

namespace {

std::string minuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string_view spazia(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

struct Stato {
    std::mutex m;
    std::string radiceProgrammi;
    std::string cartellaCorrente;
    // Names are kept lower case: settings are compared without regard to case.
    std::map<std::string, std::string> daFile;
    std::map<std::string, std::string> daProcesso;
    bool fileLetto = false;
    // The data root of the settings (file and process), normalised: every archive path asks for
    // it. Forgotten whenever a setting or the program root changes.
    bool radiceNota = false;
    std::string radiceDati;
};

Stato& stato() {
    static Stato s;
    return s;
}

// Bumped by every change of what the mapping of a path depends on (the settings, the program
// root, the current company folder): the paths mapped before are mapped again.
std::atomic<uint64_t> generazione{1};
void cambiaImpostazioni() {
    generazione.fetch_add(1, std::memory_order_acq_rel);
}

std::string radiceProgrammiBloccata(Stato& s) {
    if (const char* v = std::getenv("KAL_RADICE_PROGRAMMI"); v != nullptr && *v != '\0') {
        return normalizzaSeparatori(v);
    }
    return s.radiceProgrammi;
}

// The settings of the file that name a folder.
constexpr std::string_view IMPOSTAZIONI_CARTELLA[] = {"patharc", "home"};

// A folder written in the settings file relative to the installation (the program root, which
// holds the file): an installation copied elsewhere finds its own data. A folder written
// absolute, with or without a drive letter, is kept as written.
std::string cartellaDaFile(const std::string& radice, std::string_view valore) {
    const std::string v = normalizzaSeparatori(valore);
    if (v.empty() || v.front() == '/' ||
        (valore.size() >= 2 && std::isalpha(static_cast<unsigned char>(valore[0])) &&
         valore[1] == ':'))
        return std::string(valore);
    std::string r = std::filesystem::path(radice + "/" + v).lexically_normal().string();
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    return r;
}

void leggiFileBloccato(Stato& s) {
    if (s.fileLetto) return;
    s.fileLetto = true;
    s.daFile.clear();
    std::string radice = radiceProgrammiBloccata(s);
    if (radice.empty()) return;
    std::ifstream in(radice + "/etc/kal.ini");
    std::string riga;
    while (std::getline(in, riga)) {
        std::string_view r = spazia(riga);
        if (r.empty() || r.front() == '#' || r.front() == ';' || r.front() == '[') continue;
        auto uguale = r.find('=');
        if (uguale == std::string_view::npos) continue;
        s.daFile[minuscolo(spazia(r.substr(0, uguale)))] =
            std::string(spazia(r.substr(uguale + 1)));
    }
    for (const std::string_view nome : IMPOSTAZIONI_CARTELLA)
        if (auto it = s.daFile.find(std::string(nome)); it != s.daFile.end())
            it->second = cartellaDaFile(radice, it->second);
}

// The variable "KAL_<name>", looked up as written and in upper case.
std::optional<std::string> variabileKal(std::string_view nome) {
    // Setting names are short: the variable's name is composed on the stack, since every archive
    // path asks for the data root.
    char n[128];
    if (nome.size() + 5 > sizeof n) {
        std::string lungo = "KAL_" + std::string(nome);
        if (const char* v = std::getenv(lungo.c_str())) return std::string(v);
        for (char& c : lungo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const char* v = std::getenv(lungo.c_str())) return std::string(v);
        return std::nullopt;
    }
    std::memcpy(n, "KAL_", 4);
    std::memcpy(n + 4, nome.data(), nome.size());
    n[4 + nome.size()] = '\0';
    if (const char* v = std::getenv(n)) return std::string(v);
    bool cambiato = false;
    for (std::size_t i = 4; i < 4 + nome.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(n[i])));
        cambiato |= c != n[i];
        n[i] = c;
    }
    if (!cambiato) return std::nullopt;
    if (const char* v = std::getenv(n)) return std::string(v);
    return std::nullopt;
}

bool iniziaCon(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && std::equal(p.begin(), p.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The path below a root: everything lower case, since archive files are lower case on disk.
std::string sotto(std::string_view radice, std::string_view resto) {
    while (!radice.empty() && radice.back() == '/') radice.remove_suffix(1);
    std::string r;
    r.reserve(radice.size() + resto.size() + 1);
    r.append(radice);
    if (!resto.empty() && resto.front() != '/') r += '/';
    for (const char c : resto) r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string conUltimoMinuscolo(std::string p) {
    auto barra = p.rfind('/');
    size_t inizio = barra == std::string::npos ? 0 : barra + 1;
    for (size_t i = inizio; i < p.size(); ++i) {
        p[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(p[i])));
    }
    return p;
}

// The path as written when it names an existing file and the mapping changed it; else the
// mapping. Only a path the mapping changed is looked up, so archive paths cost nothing.
std::string comeScritto(const std::string& scritto, std::string mappato) {
    if (mappato == scritto) return mappato;
    struct stat st {};
    if (stat(scritto.c_str(), &st) == 0) return scritto;
    return mappato;
}

}  // namespace

void impostaRadiceProgrammi(std::string percorso) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    cambiaImpostazioni();
    s.radiceProgrammi = normalizzaSeparatori(percorso);
    s.fileLetto = false;
    s.radiceNota = false;
}

std::string radiceProgrammi() {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    return radiceProgrammiBloccata(s);
}

std::string radiceDati() {
    // The variable, when set, is above the settings: it is looked up every time, since the
    // environment may change under the process.
    if (auto v = variabileKal("PathARC")) return normalizzaSeparatori(*v);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (!s.radiceNota) {
        std::string valore;
        if (auto it = s.daProcesso.find("patharc"); it != s.daProcesso.end()) {
            valore = it->second;
        } else {
            leggiFileBloccato(s);
            if (auto f = s.daFile.find("patharc"); f != s.daFile.end()) valore = f->second;
        }
        s.radiceDati = normalizzaSeparatori(valore);
        s.radiceNota = true;
    }
    return s.radiceDati;
}

std::string KalGetEnv32(std::string_view nome) {
    if (auto v = variabileKal(nome)) return *v;
    Stato& s = stato();
    std::lock_guard lock(s.m);
    std::string chiave = minuscolo(nome);
    if (auto it = s.daProcesso.find(chiave); it != s.daProcesso.end()) return it->second;
    leggiFileBloccato(s);
    if (auto it = s.daFile.find(chiave); it != s.daFile.end()) return it->second;
    return {};
}

void impostaImpostazione(std::string_view nome, std::string_view valore) {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    std::string chiave = minuscolo(nome);
    // The same value again changes nothing: the paths mapped stay good.
    if (auto it = s.daProcesso.find(chiave); it != s.daProcesso.end() && it->second == valore)
        return;
    s.daProcesso[std::move(chiave)] = std::string(valore);
    s.radiceNota = false;
    cambiaImpostazioni();
}

void ricaricaImpostazioni() {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    cambiaImpostazioni();
    s.daProcesso.clear();
    s.fileLetto = false;
    s.radiceNota = false;
}

void impostaCartellaCorrente(std::string percorso) {
    std::string p = percorsoReale(percorso);
    Stato& s = stato();
    std::lock_guard lock(s.m);
    if (s.cartellaCorrente == p) return;
    s.cartellaCorrente = std::move(p);
    cambiaImpostazioni();
}

std::uint64_t generazionePercorsi() {
    return generazione.load(std::memory_order_acquire);
}

std::string cartellaCorrente() {
    Stato& s = stato();
    std::lock_guard lock(s.m);
    return s.cartellaCorrente;
}

std::string normalizzaSeparatori(std::string_view percorso) {
    // One pass: backslashes become slashes, a drive letter goes, repeated slashes fold.
    if (percorso.size() >= 2 && std::isalpha(static_cast<unsigned char>(percorso[0])) &&
        percorso[1] == ':') {
        percorso.remove_prefix(2);
    }
    std::string r;
    r.reserve(percorso.size());
    for (char c : percorso) {
        if (c == '\\') c = '/';
        if (c == '/' && !r.empty() && r.back() == '/') continue;
        r += c;
    }
    return r;
}

namespace {

// The mapping of a path whose separators are already normalised.
std::string mappaNormalizzato(std::string p) {
    if (iniziaCon(p, "/usr/") || (p.size() == 4 && iniziaCon(p, "/usr"))) {
        std::string radice = radiceDati();
        if (!radice.empty())
            return sotto(radice, std::string_view(p).substr(std::min<size_t>(5, p.size())));
    }
    return p;
}

}  // namespace

std::string WKalChangePathNameArch(std::string_view logico) {
    return mappaNormalizzato(normalizzaSeparatori(logico));
}

int WKalChangePathNameArch(const char* logico, char* risultato, int dimensione) {
    if (logico == nullptr || risultato == nullptr || dimensione <= 0) return -1;
    std::string r = WKalChangePathNameArch(std::string_view(logico));
    if (static_cast<int>(r.size()) >= dimensione) {
        risultato[0] = '\0';
        return -1;
    }
    std::memcpy(risultato, r.c_str(), r.size() + 1);
    return 0;
}

namespace {

// The mapping of a name; `stabile` false when it looked the file system up (a path that names an
// existing file as written), which may answer otherwise the next time.
std::string mappaPercorso(std::string_view nome, bool& stabile) {
    std::string p = normalizzaSeparatori(spazia(nome));
    if (p.empty()) return p;
    if (iniziaCon(p, "/usr/")) return mappaNormalizzato(std::move(p));
    if (p.front() != '/' && p.find('/') == std::string::npos) {
        // A bare name is an archive of the current company folder.
        std::string cartella = cartellaCorrente();
        if (!cartella.empty()) return cartella + "/" + minuscolo(p);
        return minuscolo(p);
    }
    std::string radice = radiceDati();
    if (p.front() != '/') {
        // A path relative to the data root, as the desk builds them without the root.
        if (!radice.empty()) return sotto(radice, p);
        return conUltimoMinuscolo(p);
    }
    // A Windows path built from the data root or the program root: below the root everything is
    // lower case, as the files are on disk. A file that exists under the name as written (a list
    // the user named with capitals) is that file.
    for (const std::string& r : {radice, radiceProgrammi()}) {
        std::string base = r;
        while (!base.empty() && base.back() == '/') base.pop_back();
        if (!base.empty() && iniziaCon(p, base) &&
            (p.size() == base.size() || p[base.size()] == '/')) {
            std::string mappato = sotto(base, std::string_view(p).substr(base.size()));
            stabile = mappato == p;
            return comeScritto(p, std::move(mappato));
        }
    }
    std::string mappato = conUltimoMinuscolo(p);
    stabile = mappato == p;
    return comeScritto(p, std::move(mappato));
}

// The variables above the settings that the mapping reads; the environment may change under the
// process, so they are compared at every mapping.
constexpr std::string_view VARIABILI_PERCORSI[] = {"KAL_PathARC", "KAL_PATHARC",
                                                   "KAL_RADICE_PROGRAMMI"};
constexpr std::size_t MASSIMO_PERCORSI_MAPPATI = 4096;

// The paths a thread mapped so far, with what their mapping depended on: every archive open maps
// its name, and a run opens the same few dozen archives thousands of times. Each thread keeps its
// own, so that a name found takes no lock; a change made by any thread is seen through the count
// of changes and the variables, which every thread compares.
class PercorsiMappati {
  public:
    // The path mapped for the name, or null when it is not kept.
    const std::string* trova(std::string_view nome) const {
        if (posti_.empty()) return nullptr;
        const std::size_t h = HashPercorso{}(nome);
        const std::size_t maschera = posti_.size() - 1;
        for (std::size_t i = h & maschera;; i = (i + 1) & maschera) {
            const uint32_t k = posti_[i];
            if (k == 0) return nullptr;
            const Voce& v = voci_[k - 1];
            if (v.hash == h && v.nome == nome) return &v.reale;
        }
    }

    void ricorda(std::string_view nome, const std::string& reale) {
        if (voci_.size() >= MASSIMO_PERCORSI_MAPPATI) svuota();
        // At most half the places taken: a name missing is told after a few places.
        if (2 * (voci_.size() + 1) > posti_.size()) {
            posti_.assign(std::max<std::size_t>(64, 2 * posti_.size()), 0);
            for (std::size_t k = 0; k < voci_.size(); ++k)
                metti(voci_[k].hash, k);
        }
        const std::size_t h = HashPercorso{}(nome);
        voci_.push_back(Voce{h, std::string(nome), reale});
        metti(h, voci_.size() - 1);
    }

    // The variables as they were at the last mapping: told at once while the environment's
    // array stands as it was, else read again and compared by value.
    bool valido(uint64_t g) {
        return generazione_ == g && (variabili_.uguali() || variabili_.stessiValoriRiletti());
    }
    uint64_t generazione() const { return generazione_; }
    void riparti(uint64_t g) {
        svuota();
        generazione_ = g;
        variabili_.leggi();
    }

  private:
    struct Voce {
        std::size_t hash;
        std::string nome;
        std::string reale;
    };
    void svuota() {
        voci_.clear();
        std::fill(posti_.begin(), posti_.end(), 0);
    }
    // The entry k in the first free place from its hash on (the places count from one).
    void metti(std::size_t h, std::size_t k) {
        const std::size_t maschera = posti_.size() - 1;
        std::size_t i = h & maschera;
        while (posti_[i] != 0)
            i = (i + 1) & maschera;
        posti_[i] = static_cast<uint32_t>(k + 1);
    }

    uint64_t generazione_ = 0;
    VariabiliOsservate variabili_{VARIABILI_PERCORSI[0], VARIABILI_PERCORSI[1],
                                  VARIABILI_PERCORSI[2]};
    std::vector<Voce> voci_;
    // A power of two of places, each the entry's number plus one, or zero when free.
    std::vector<uint32_t> posti_;
};

// The thread's paths; made at its first mapping and let go when it ends. A thread past its end
// (an archive closed by a destructor run after it) maps every name afresh.
thread_local PercorsiMappati* percorsiDelFilo = nullptr;
thread_local bool filoFinito = false;

struct CustodePercorsi {
    ~CustodePercorsi() {
        delete percorsiDelFilo;
        percorsiDelFilo = nullptr;
        filoFinito = true;
    }
};

PercorsiMappati* percorsiMappati() {
    if (PercorsiMappati* p = percorsiDelFilo; p != nullptr) return p;
    if (filoFinito) return nullptr;
    // The keeper is made with the paths, so that the thread's end lets them go.
    thread_local CustodePercorsi custode;
    (void)custode;
    percorsiDelFilo = new PercorsiMappati;
    return percorsiDelFilo;
}

}  // namespace

std::string percorsoReale(std::string_view nome) {
    std::string r;
    percorsoReale(nome, r);
    return r;
}

void percorsoReale(std::string_view nome, std::string& risultato) {
    PercorsiMappati* const memoria = percorsiMappati();
    const uint64_t g = generazione.load(std::memory_order_acquire);
    // The name may lie in the caller's text itself: it is written only once the name is no
    // longer read.
    if (memoria != nullptr) {
        if (!memoria->valido(g)) memoria->riparti(g);
        if (const std::string* r = memoria->trova(nome)) {
            risultato.assign(*r);
            return;
        }
    }
    bool stabile = true;
    std::string r = mappaPercorso(nome, stabile);
    // A change made while it was mapped maps it again next time.
    if (memoria != nullptr && stabile && memoria->generazione() == g &&
        generazione.load(std::memory_order_acquire) == g)
        memoria->ricorda(nome, r);
    risultato = std::move(r);
}

std::string erroreRadici() {
    const auto assoluta = [](const std::string& v) { return !v.empty() && v.front() == '/'; };
    const struct {
        const char* nome;
        std::string valore;
    } radici[] = {
        {"radice dei programmi", radiceProgrammi()},
        {"radice dei dati (PathARC)", radiceDati()},
        {"cartella di lavoro (HOME)", normalizzaSeparatori(KalGetEnv32("HOME"))},
    };
    for (const auto& r : radici) {
        if (r.valore.empty()) return std::string(r.nome) + " non impostata";
        if (!assoluta(r.valore))
            return std::string(r.nome) + " non assoluta: " + r.valore;
    }
    return {};
}

std::string erroreCartellaScrivibile(const std::string& cartella) {
    struct stat st {};
    if (stat(cartella.c_str(), &st) != 0) {
        const int e = errno;
        if (e == ENOENT) return "la cartella " + cartella + " non esiste";
        return "la cartella " + cartella + " non \xc3\xa8 accessibile: " + std::strerror(e);
    }
    if (!S_ISDIR(st.st_mode)) return cartella + " non \xc3\xa8 una cartella";
    struct statvfs disco {};
    if (statvfs(cartella.c_str(), &disco) == 0 && (disco.f_flag & ST_RDONLY) != 0)
        return "la cartella " + cartella + " \xc3\xa8 su un disco in sola lettura";
    if (access(cartella.c_str(), W_OK | X_OK) != 0) {
        const int e = errno;
        return "la cartella " + cartella + " non \xc3\xa8 scrivibile: " + std::strerror(e);
    }
    return {};
}

bool valoreImpostazioneValido(std::string_view valore) {
    return valore.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace kal::env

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
#include <unordered_map>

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

// The paths mapped so far, with what their mapping depended on: every archive open maps its
// name, and a run opens the same few dozen archives thousands of times.
struct PercorsiMappati {
    std::mutex m;
    uint64_t generazione = 0;
    VariabiliOsservate variabili{VARIABILI_PERCORSI[0], VARIABILI_PERCORSI[1],
                                 VARIABILI_PERCORSI[2]};
    // Looked up by the name as the caller holds it: a mapping found needs no copy of the name.
    std::unordered_map<std::string, std::string, HashPercorso, std::equal_to<>> mappati;

    // The variables as they were at the last mapping: told at once while the environment's
    // array stands as it was, else read again and compared by value.
    bool ambienteUguale() { return variabili.uguali() || variabili.stessiValoriRiletti(); }
    void riparti(uint64_t g) {
        mappati.clear();
        generazione = g;
        variabili.leggi();
    }
};

}  // namespace

std::string percorsoReale(std::string_view nome) {
    std::string r;
    percorsoReale(nome, r);
    return r;
}

void percorsoReale(std::string_view nome, std::string& risultato) {
    // Never destroyed: archives are still opened and closed while the process ends.
    static PercorsiMappati* const memoria = new PercorsiMappati;
    const uint64_t g = generazione.load(std::memory_order_acquire);
    // The name may lie in the caller's text itself: it is written only once the name is no
    // longer read.
    {
        std::lock_guard lock(memoria->m);
        if (memoria->generazione != g || !memoria->ambienteUguale()) memoria->riparti(g);
        if (auto it = memoria->mappati.find(nome); it != memoria->mappati.end()) {
            risultato.assign(it->second);
            return;
        }
    }
    // Mapped outside the lock: the mapping asks for the settings, under their own lock.
    bool stabile = true;
    std::string r = mappaPercorso(nome, stabile);
    {
        std::lock_guard lock(memoria->m);
        // A change made while it was mapped maps it again next time.
        if (stabile && memoria->generazione == g &&
            generazione.load(std::memory_order_acquire) == g) {
            if (memoria->mappati.size() >= MASSIMO_PERCORSI_MAPPATI) memoria->mappati.clear();
            memoria->mappati.emplace(std::string(nome), r);
        }
    }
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

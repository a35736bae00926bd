/*
 * Records the SQLite statements a run executes through the record manager and replays them
 * straight on a copy of its archives, to time SQLite's own share of the work. Between avvia and
 * ferma the observers hand each step to the registry named by attivo, which numbers it and keeps
 * it in memory or in an unnamed file. Openings and deliveries are kept as positions in that
 * numbering. riproduci then reads the steps back in blocks, puts transactions around them as the
 * chosen mode asks, and returns the time spent. The replay writes to the copy, so a repeat needs a
 * copy in its starting state.
 */
#include "bench/comune/limite_sqlite.hpp"

#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/isam/connessione.hpp"

namespace kal::bench {

namespace {

// The one registry now recording, or null. The observers are plain functions without a context
// argument, so they reach it through this variable.
RegistroIstruzioni* attivo = nullptr;

void osserva(sqlite3_stmt* s, bool prosegue) {
    if (attivo != nullptr) attivo->registra(s, prosegue);
}

void osservaArchivi(isam::EventoArchivi e, const char* file) {
    if (attivo != nullptr) attivo->registraEvento(e == isam::EventoArchivi::Apertura, file);
}

// The steps of a block read from the file: enough to keep the reading off the clock rarely.
constexpr size_t PASSI_PER_BLOCCO = 1 << 18;

// Values go out as the machine holds them, field by field and so without padding. leggiPasso must
// read the same types in the same order.
template <class T>
void scriviValore(std::FILE* f, T v) {
    std::fwrite(&v, sizeof v, 1, f);
}
template <class T>
bool leggiValore(std::FILE* f, T& v) {
    return std::fread(&v, sizeof v, 1, f) == 1;
}

// The mirror of scriviPasso. A step's head takes 4 + 4 + 1 + 2 = 11 bytes and an integer value 4 +
// 1 + 8 = 13, so a step with one integer takes 24. False means the file ended or a read fell
// short, and p may then be half filled.
bool leggiPasso(std::FILE* f, PassoRegistrato& p) {
    int32_t archivio = 0, istruzione = 0;
    uint8_t prosegue = 0;
    uint16_t n = 0;
    if (!leggiValore(f, archivio) || !leggiValore(f, istruzione) || !leggiValore(f, prosegue) ||
        !leggiValore(f, n))
        return false;
    p.archivio = archivio;
    p.istruzione = istruzione;
    p.prosegue = prosegue != 0;
    p.valori.resize(n);
    for (ValoreRegistrato& v : p.valori) {
        int32_t numero = 0;
        uint8_t blob = 0;
        if (!leggiValore(f, numero) || !leggiValore(f, blob)) return false;
        v.numero = numero;
        v.blob = blob != 0;
        if (v.blob) {
            uint32_t lunghezza = 0;
            if (!leggiValore(f, lunghezza)) return false;
            v.byte.resize(lunghezza);
            if (lunghezza > 0 && std::fread(v.byte.data(), 1, lunghezza, f) != lunghezza)
                return false;
        } else if (!leggiValore(f, v.intero)) {
            return false;
        }
    }
    return true;
}

int cifraEsadecimale(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The values of the parameters, read off the statement's text with its values in place: the
// template and the expanded text agree but where a parameter stands.
std::vector<ValoreRegistrato> valori(const char* modello, const char* espanso) {
    // With the template "k >= ?1 AND n = ?2" and the expanded text "k >= x'4142' AND n = -7" the
    // result is parameter 1 as the blob AB and parameter 2 as -7. Blobs, integers and NULL are the
    // values understood, and a question mark in the template is taken for a parameter wherever it
    // stands.
    std::vector<ValoreRegistrato> v;
    size_t i = 0, j = 0;
    const size_t nm = std::strlen(modello), ne = std::strlen(espanso);
    while (i < nm && j < ne) {
        if (modello[i] != '?') {
            ++i, ++j;
            // Outside a parameter both texts move together; after one, i stands past its number
            // and j past its value, so they are in step again.
            continue;
        }
        ++i;
        int numero = 0;
        while (i < nm && modello[i] >= '0' && modello[i] <= '9')
            numero = numero * 10 + (modello[i++] - '0');
        ValoreRegistrato r;
        r.numero = numero;
        if (espanso[j] == 'x' && j + 1 < ne && espanso[j + 1] == '\'') {
            j += 2;
            r.blob = true;
            while (j + 1 < ne && espanso[j] != '\'') {
                // Two digits make one byte: "4a" gives 4 * 16 + 10 = 74.
                r.byte.push_back(static_cast<char>(cifraEsadecimale(espanso[j]) * 16 +
                                                   cifraEsadecimale(espanso[j + 1])));
                j += 2;
            }
            ++j;  // the closing quote
            v.push_back(std::move(r));
        } else if (std::strncmp(espanso + j, "NULL", 4) == 0) {
            j += 4;  // not bound: stays null on replay
        } else {
            bool negativo = espanso[j] == '-';
            if (negativo) ++j;
            int64_t n = 0;
            while (j < ne && espanso[j] >= '0' && espanso[j] <= '9')
                n = n * 10 + (espanso[j++] - '0');
            r.intero = negativo ? -n : n;
            v.push_back(std::move(r));
        }
    }
    return v;
}

// The statements that build the tables and indexes of the archive a statement runs on.
std::vector<std::string> schema(sqlite3_stmt* s) {
    // Rowid order follows creation, so a table comes before its indexes when the replay runs the
    // list. Indexes SQLite makes by itself have no sql text and are left out, since creating the
    // table makes them again.
    std::vector<std::string> v;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(sqlite3_db_handle(s),
                           "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1,
                           &q, nullptr) != SQLITE_OK) {
        sqlite3_finalize(q);
        return v;
    }
    while (sqlite3_step(q) == SQLITE_ROW)
        v.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    return v;
}

}  // namespace

RegistroIstruzioni::~RegistroIstruzioni() {
    // Without this the observers would go on calling a destroyed registry. The test keeps an idle
    // registry from stopping another that is recording.
    if (attivo == this) ferma();
    if (file_ != nullptr) std::fclose(file_);
}

// To be called before the first step is recorded: steps already in memory are not moved to the
// file, and prossimoBlocco reads from one place or the other. On failure no file is set and the
// steps go on being kept in memory.
bool RegistroIstruzioni::suFile(const std::string& cartella) {
    std::string modello = cartella + "/kal_bench_passi_XXXXXX";
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) return false;
    ::unlink(modello.c_str());
    // The name is already removed, so the data lives as long as this open descriptor and
    // disappears with it, even after a crash.
    file_ = ::fdopen(fd, "w+b");
    if (file_ == nullptr) {
        ::close(fd);
        return false;
    }
    return true;
}

// Has to be set before recording starts, because registra makes the copy at an archive's first
// step and does not come back to it.
void RegistroIstruzioni::copiaAlPrimoUso(const std::string& radiceRun,
                                         std::vector<std::string> copie) {
    radicePrimoUso_ = radiceRun;
    copiePrimoUso_ = std::move(copie);
}

void RegistroIstruzioni::copiaPrimoUso(const std::string& file) const {
    // The root is compared as plain text and then cut off: with root /r/run and file
    // /r/run/a/x.dat the rest is /a/x.dat, which is appended to each copy's root. Root and copies
    // are therefore to be given alike, without a closing slash.
    if (copiePrimoUso_.empty() || radicePrimoUso_.empty() ||
        file.compare(0, radicePrimoUso_.size(), radicePrimoUso_) != 0)
        return;
    // Its committed state: the database with the log's frames not yet written back to it (a copy
    // without the shared-memory index rebuilds it from the log).
    namespace fs = std::filesystem;
    const std::string resto = file.substr(radicePrimoUso_.size());
    for (const std::string& copia : copiePrimoUso_) {
        std::error_code e;
        fs::create_directories(fs::path(copia + resto).parent_path(), e);
        for (const char* parte : {"", "-wal"})
            if (fs::exists(file + parte, e))
                fs::copy_file(file + parte, copia + resto + parte,
                              fs::copy_options::overwrite_existing, e);
    }
}

// The index is the archive's position in archivi, schemi and schemaLetto_, which grow together
// here and must stay the same length. Recorded steps hold the index, so an entry must not be moved
// or removed.
int RegistroIstruzioni::indiceArchivio(const std::string& file) {
    auto [a, nuovo] = indiceArchivi_.try_emplace(file, static_cast<int>(archivi.size()));
    if (nuovo) {
        archivi.push_back(file);
        schemi.emplace_back();
        schemaLetto_.push_back(0);
    }
    return a->second;
}

void RegistroIstruzioni::scriviPasso(const PassoRegistrato& p) {
    // Counted for both kinds of storage: the number is also the position given to openings and
    // deliveries, and tells the reader how many steps the file holds.
    ++numeroPassi_;
    if (file_ == nullptr) {
        passi.push_back(p);
        return;
    }
    scriviValore<int32_t>(file_, p.archivio);
    scriviValore<int32_t>(file_, p.istruzione);
    scriviValore<uint8_t>(file_, p.prosegue ? 1 : 0);
    // Two bytes hold at most 65,535 values for one step.
    scriviValore<uint16_t>(file_, static_cast<uint16_t>(p.valori.size()));
    for (const ValoreRegistrato& v : p.valori) {
        scriviValore<int32_t>(file_, v.numero);
        scriviValore<uint8_t>(file_, v.blob ? 1 : 0);
        if (v.blob) {
            scriviValore<uint32_t>(file_, static_cast<uint32_t>(v.byte.size()));
            std::fwrite(v.byte.data(), 1, v.byte.size(), file_);
        } else {
            scriviValore<int64_t>(file_, v.intero);
        }
    }
}

// The caller starts letti at 0 and passes the same variable until the answer is false. Steps in
// memory come as one single block. The block from the file is a member reused by each call, so the
// pointer holds until the next call and two passes cannot be interleaved.
bool RegistroIstruzioni::prossimoBlocco(size_t& letti,
                                        const std::vector<PassoRegistrato>*& blocco) const {
    if (file_ == nullptr) {
        if (letti > 0 || passi.empty()) return false;
        letti = passi.size();
        blocco = &passi;
        return true;
    }
    // The start of a pass: pending writes are flushed before the stream turns from writing to
    // reading, and a step held over by an earlier, unfinished pass is dropped.
    if (letti == 0) {
        std::fflush(file_);
        std::fseek(file_, 0, SEEK_SET);
        haSospeso_ = false;
    }
    blocco_.clear();
    if (haSospeso_) {
        blocco_.push_back(std::move(sospeso_));
        haSospeso_ = false;
    }
    // With 300,000 steps the first block takes 262,144 and the second 37,856, provided the step
    // after the first block begins a query.
    while (letti + blocco_.size() < numeroPassi_) {
        PassoRegistrato p;
        if (!leggiPasso(file_, p)) break;
        // A block is closed only before a step that begins a query, and grows past its size until
        // then. The replay binds blobs by pointer into the block, so a query still giving rows
        // must not lose it. The step already read is held over for the next call.
        if (blocco_.size() >= PASSI_PER_BLOCCO && !p.prosegue) {
            sospeso_ = std::move(p);
            haSospeso_ = true;
            break;
        }
        blocco_.push_back(std::move(p));
    }
    letti += blocco_.size();
    blocco = &blocco_;
    return !blocco_.empty();
}

// Called before the step is executed, while the bindings are those the step will use.
void RegistroIstruzioni::registra(sqlite3_stmt* s, bool prosegue) {
    PassoRegistrato p;
    const char* file = sqlite3_db_filename(sqlite3_db_handle(s), "main");
    const int a = indiceArchivio(file != nullptr ? file : "");
    if (schemaLetto_[static_cast<size_t>(a)] == 0) {
        // The run's first step on the archive: copied as it stands, before the step (an archive
        // the run built is copied with the keys it was given since).
        schemaLetto_[static_cast<size_t>(a)] = 1;
        schemi[static_cast<size_t>(a)] = schema(s);
        copiaPrimoUso(archivi[static_cast<size_t>(a)]);
    }
    // Equal texts share one index, whatever archive they run on; it takes the archive and the text
    // together to name a prepared statement.
    const std::string testo = sqlite3_sql(s);
    auto [t, nuovoT] = indiceTesti_.try_emplace(testo, static_cast<int>(testi.size()));
    if (nuovoT) testi.push_back(testo);
    p.archivio = a;
    p.istruzione = t->second;
    p.prosegue = prosegue;
    // A continuing step uses the bindings of the step that began its query, so it carries no
    // values and the costly expansion is skipped.
    if (!prosegue) {
        char* espanso = sqlite3_expanded_sql(s);
        if (espanso != nullptr) p.valori = valori(testo.c_str(), espanso);
        sqlite3_free(espanso);
    }
    scriviPasso(p);
}

void RegistroIstruzioni::registraEvento(bool apertura, const char* file) {
    if (!apertura) {
        // The position is the number of steps so far, counted from 0: a delivery after three steps
        // is kept as 3, which puts it after step 2 and before step 3.
        consegne.push_back(numeroPassi_);
        return;
    }
    // The record manager names the .dat file as SQLite does not: SQLite's name is the full path.
    std::error_code e;
    const std::string pieno = std::filesystem::absolute(file, e).string();
    aperture.emplace_back(numeroPassi_, indiceArchivio(pieno));
}

void RegistroIstruzioni::stampaPiuEseguite(size_t quanti) const {
    struct Conteggio {
        long query = 0, righe = 0;
    };
    std::map<std::pair<int, int>, Conteggio> perIstruzione;
    perOgniPasso([&](const PassoRegistrato& p) {
        Conteggio& n = perIstruzione[{p.archivio, p.istruzione}];
        // A query stepped five times counts as 1 query and 4 rows, the last of which may be the
        // step that found no more.
        ++(p.prosegue ? n.righe : n.query);
    });
    std::vector<std::pair<long, std::pair<int, int>>> ordine;
    for (const auto& [chiave, n] : perIstruzione)
        ordine.push_back({n.query + n.righe, chiave});
    // Sorting through reverse iterators puts the largest total of queries and rows first.
    std::sort(ordine.rbegin(), ordine.rend());
    for (size_t i = 0; i < ordine.size() && i < quanti; ++i) {
        const auto [archivio, istruzione] = ordine[i].second;
        const Conteggio& n = perIstruzione[ordine[i].second];
        std::fprintf(
            stderr, "  %8ld query %8ld righe  %s: %s\n", n.query, n.righe,
            std::filesystem::path(archivi[static_cast<size_t>(archivio)]).stem().string().c_str(),
            testi[static_cast<size_t>(istruzione)].c_str());
    }
}

void RegistroIstruzioni::avvia() {
    // Set before the observers are installed, so that their first call finds the registry; ferma
    // goes the other way round.
    attivo = this;
    isam::impostaOsservatoreIstruzioni(osserva);
    isam::impostaOsservatoreArchivi(osservaArchivi);
}

void RegistroIstruzioni::ferma() {
    isam::impostaOsservatoreIstruzioni(nullptr);
    isam::impostaOsservatoreArchivi(nullptr);
    attivo = nullptr;
}

// Processor time of the whole process, all its threads together: 2 s and 500,000,000 ns give 2.5.
double secondiProcessore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

namespace {

// An archive of the replay: its connection, its statements by their index in `testi`, and the
// statements that begin and commit its transactions.
struct ArchivioRiprodotto {
    sqlite3* db = nullptr;
    std::map<int, sqlite3_stmt*> istruzioni;
    sqlite3_stmt* inizio = nullptr;
    sqlite3_stmt* consegna = nullptr;
    bool inCorso = false;  // a transaction of the unit is open (UnaPerCorsa: written since)

    // Copying is forbidden because two owners would finalize the same statements; the default
    // constructor then has to be asked for, since the vector of the replay builds its elements
    // with it.
    ArchivioRiprodotto() = default;
    ArchivioRiprodotto(const ArchivioRiprodotto&) = delete;
    ArchivioRiprodotto& operator=(const ArchivioRiprodotto&) = delete;
    ~ArchivioRiprodotto() { chiudi(); }

    // Opens the copy with the record manager's settings; false when it cannot be opened.
    bool apri(const std::string& file, Transazioni modo) {
        // Without the create flag a missing copy is a failure, not a new empty database. SQLite
        // can hand back a connection even when opening fails, hence the chiudi.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            chiudi();
            return false;
        }
        isam::impostaConnessione(db);
        // Plain BEGIN takes no lock until the first statement needs one; BEGIN IMMEDIATE takes the
        // write lock at once.
        sqlite3_prepare_v2(db, modo == Transazioni::PerAzione ? "BEGIN" : "BEGIN IMMEDIATE", -1,
                           &inizio, nullptr);
        sqlite3_prepare_v2(db, "COMMIT", -1, &consegna, nullptr);
        return true;
    }
    // Works on an archive never opened or already closed, since SQLite ignores null here, and
    // leaves the object ready for apri. A transaction still open is lost with the connection, so a
    // caller that wants it kept commits first.
    void chiudi() {
        for (auto& [i, s] : istruzioni)
            sqlite3_finalize(s);
        istruzioni.clear();
        sqlite3_finalize(inizio);
        sqlite3_finalize(consegna);
        inizio = consegna = nullptr;
        sqlite3_close_v2(db);
        db = nullptr;
        inCorso = false;
    }
    // The statement prepared once (null when SQLite refuses it).
    sqlite3_stmt* istruzione(int i, const std::string& testo) {
        // A refused statement stays in the map as null, so it is not prepared again and each of
        // its steps counts as failed.
        auto [it, nuova] = istruzioni.try_emplace(i, nullptr);
        if (nuova)
            sqlite3_prepare_v3(db, testo.c_str(), static_cast<int>(testo.size()),
                               SQLITE_PREPARE_PERSISTENT, &it->second, nullptr);
        return it->second;
    }
    static void esegui(sqlite3_stmt* s) {
        // Null for an archive that was not opened, so callers can go through all of them without a
        // test.
        if (s == nullptr) return;
        sqlite3_step(s);
        sqlite3_reset(s);
    }
};

// The clock and the processor time of the replay's own work, stopped while a block of steps is
// read from the file.
struct Cronometro {
    double secondi = 0, secondiCpu = 0;
    std::chrono::steady_clock::time_point inizio;
    double inizioCpu = 0;
    // Each avvia and ferma pair adds its span to the totals: spans of 2 s and 3 s around a pause
    // leave 5 s.
    void avvia() {
        inizio = std::chrono::steady_clock::now();
        inizioCpu = secondiProcessore();
    }
    void ferma() {
        secondi += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        secondiCpu += secondiProcessore() - inizioCpu;
    }
};

}  // namespace

double RegistroIstruzioni::riproduci(const std::string& radiceRun, const std::string& radiceCopia,
                                     Transazioni modo, long& falliti) const {
    namespace fs = std::filesystem;
    falliti = 0;
    const bool perAzione = modo == Transazioni::PerAzione;
    // Sized once and never resized, as its elements can be neither copied nor moved.
    std::vector<ArchivioRiprodotto> copia(archivi.size());
    // A work archive the run built is made in the copy first, outside both clocks: the run's
    // making of it is none of the opening that secondiApertura measures.
    std::vector<std::string> copie(archivi.size());
    for (size_t a = 0; a < archivi.size(); ++a) {
        const std::string& run = archivi[a];
        // An archive outside the run's root keeps an empty copy path: it is not opened, and its
        // steps are counted as failed.
        if (run.compare(0, radiceRun.size(), radiceRun) != 0) continue;
        copie[a] = radiceCopia + run.substr(radiceRun.size());
        std::error_code e;
        const auto& tabelle = schemi[a];
        if (!fs::exists(copie[a], e) && !tabelle.empty()) {
            // A work archive the run built: empty, as its build leaves it.
            fs::create_directories(fs::path(copie[a]).parent_path(), e);
            sqlite3* d = nullptr;
            if (sqlite3_open_v2(copie[a].c_str(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK) {
                // One transaction for the whole schema instead of one for each statement.
                sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
                for (const std::string& t : tabelle)
                    sqlite3_exec(d, t.c_str(), nullptr, nullptr, nullptr);
                sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
            }
            sqlite3_close_v2(d);
        }
    }
    // Per action, an archive the run opened before it first stepped on it is opened where the
    // run opened it; the others the run found open, and so does the replay.
    std::vector<size_t> primoPasso(archivi.size(), SIZE_MAX);
    std::vector<std::vector<int>> istruzioniDi(archivi.size());
    {
        size_t numero = 0;
        std::set<std::pair<int, int>> viste;
        perOgniPasso([&](const PassoRegistrato& p) {
            const auto a = static_cast<size_t>(p.archivio);
            // Keeps the position of the archive's first step; an archive without steps stays at
            // SIZE_MAX.
            primoPasso[a] = std::min(primoPasso[a], numero++);
            // Each statement is listed once per archive, in order of first use.
            if (viste.insert({p.archivio, p.istruzione}).second)
                istruzioniDi[a].push_back(p.istruzione);
        });
    }
    std::vector<char> apertoDalRun(archivi.size(), 0);
    // An opening at position 5 comes before step 5, hence the equal sign. If the first step is 5
    // and the only opening is at 9, the archive was already open: it is opened here and again at
    // 9.
    if (perAzione)
        for (const auto& [dove, a] : aperture)
            if (dove <= primoPasso[static_cast<size_t>(a)])
                apertoDalRun[static_cast<size_t>(a)] = 1;
    const auto inizioApertura = std::chrono::steady_clock::now();
    const double inizioCpuApertura = secondiProcessore();
    for (size_t a = 0; a < archivi.size(); ++a) {
        // Archives left for later are opened inside the replay's clock, and their statements are
        // prepared there at first use.
        if (copie[a].empty() || apertoDalRun[a] != 0 || !copia[a].apri(copie[a], modo)) continue;
        // Every statement prepared once per archive, before the clock starts.
        for (const int i : istruzioniDi[a])
            copia[a].istruzione(i, testi[static_cast<size_t>(i)]);
    }
    secondiApertura =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizioApertura).count();
    secondiCpuApertura = secondiProcessore() - inizioCpuApertura;
    // With KAL_BENCH_DETTAGLIO the failed steps are printed by archive, statement and cause.
    const bool dettaglio = std::getenv("KAL_BENCH_DETTAGLIO") != nullptr;
    std::map<std::string, long> perCausa;
    // Failures are always counted; the breakdown, with the first 24 characters of the statement,
    // is built only when asked for.
    const auto fallito = [&](const PassoRegistrato& p, const char* causa) {
        ++falliti;
        if (dettaglio)
            ++perCausa[fs::path(archivi[static_cast<size_t>(p.archivio)]).stem().string() + " " +
                       testi[static_cast<size_t>(p.istruzione)].substr(0, 24) + " " + causa];
    };
    Cronometro cronometro;
    cronometro.avvia();
    // Every opened archive gets its transaction ahead of the first step, read or written.
    if (modo == Transazioni::UnaPerCorsa)
        for (ArchivioRiprodotto& a : copia)
            ArchivioRiprodotto::esegui(a.inizio);
    cronometro.ferma();
    sqlite3_stmt* corrente = nullptr;
    // A query left half read keeps its statement active, so it is reset before a commit, a new
    // query or a closing. Clearing the pointer also keeps it from naming a statement that chiudi
    // has finalized.
    const auto lasciaCorrente = [&] {
        if (corrente != nullptr) sqlite3_reset(corrente);
        corrente = nullptr;
    };
    // These positions only move forward along the steps, so confini and aperture must be in
    // ascending order. A boundary at 3 is handled after steps 0, 1 and 2 and before step 3.
    size_t numero = 0, confine = 0, apertura = 0;
    size_t letti = 0;
    const std::vector<PassoRegistrato>* blocco = nullptr;
    while (prossimoBlocco(letti, blocco)) {
        cronometro.avvia();
        for (const PassoRegistrato& p : *blocco) {
            // At the end of a unit the archives it began (UnaPerCorsa: wrote) are committed;
            // UnaPerCorsa begins them again at once.
            for (; modo != Transazioni::PerIstruzione && confine < confini.size() &&
                   confini[confine] <= numero;
                 ++confine) {
                lasciaCorrente();
                for (ArchivioRiprodotto& a : copia) {
                    if (!a.inCorso) continue;
                    a.inCorso = false;
                    ArchivioRiprodotto::esegui(a.consegna);
                    if (!perAzione) ArchivioRiprodotto::esegui(a.inizio);
                }
            }
            // An archive the run opened here (again, after its connection was let go: what it
            // began is committed first).
            for (; perAzione && apertura < aperture.size() && aperture[apertura].first <= numero;
                 ++apertura) {
                const auto a = static_cast<size_t>(aperture[apertura].second);
                if (copie[a].empty()) continue;
                lasciaCorrente();
                // Closing would roll the open transaction back, so it is committed first. The
                // reopened archive starts without prepared statements.
                if (copia[a].inCorso) ArchivioRiprodotto::esegui(copia[a].consegna);
                copia[a].chiudi();
                copia[a].apri(copie[a], modo);
            }
            // Advanced before the exits below, so a failed step still counts and later boundaries
            // keep their places.
            ++numero;
            ArchivioRiprodotto& a = copia[static_cast<size_t>(p.archivio)];
            if (a.db == nullptr) {
                fallito(p, "archivio non aperto");
                continue;
            }
            // The transaction begins at the unit's first step on this archive, so archives the
            // action does not touch have none to commit.
            if (perAzione && !a.inCorso) {
                lasciaCorrente();
                ArchivioRiprodotto::esegui(a.inizio);
                a.inCorso = true;
            }
            const std::string& testo = testi[static_cast<size_t>(p.istruzione)];
            // Marks the archive as written, so that the next boundary commits it; one that was
            // only read keeps its transaction across boundaries. Without boundaries the mark is
            // not needed, as the end commits them all.
            if (modo == Transazioni::UnaPerCorsa && !confini.empty() &&
                testo.compare(0, 6, "SELECT") != 0)
                a.inCorso = true;
            sqlite3_stmt* s = a.istruzione(p.istruzione, testo);
            if (s == nullptr) {
                fallito(p, "non preparata");
                continue;
            }
            // Clearing matters because a NULL parameter has no recorded value: without it the
            // value of the statement's previous query would remain.
            if (!p.prosegue) {
                lasciaCorrente();
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
                for (const ValoreRegistrato& v : p.valori) {
                    // SQLITE_STATIC makes no copy of the bytes: they stay in the block, which must
                    // outlive the query.
                    if (v.blob)
                        sqlite3_bind_blob(s, v.numero, v.byte.data(),
                                          static_cast<int>(v.byte.size()), SQLITE_STATIC);
                    else
                        sqlite3_bind_int64(s, v.numero, v.intero);
                }
            }
            corrente = s;
            const int rc = sqlite3_step(s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) fallito(p, sqlite3_errstr(rc));
            // The record manager reads each row it steps: so does the limit.
            if (rc == SQLITE_ROW && sqlite3_column_count(s) > 1) {
                // Index 1 is the second column; results with a single column are stepped but not
                // read.
                volatile int n = sqlite3_column_bytes(s, 1);
                static_cast<void>(sqlite3_column_blob(s, 1));
                static_cast<void>(n);
            }
        }
        cronometro.ferma();
    }
    cronometro.avvia();
    lasciaCorrente();
    // UnaPerCorsa began a transaction on every opened archive, so all are committed; per action
    // only those still marked have one to commit. This last commit is part of the measured time.
    if (modo != Transazioni::PerIstruzione)
        for (ArchivioRiprodotto& a : copia)
            if (a.db != nullptr && (modo == Transazioni::UnaPerCorsa || a.inCorso))
                ArchivioRiprodotto::esegui(a.consegna);
    cronometro.ferma();
    // The processor time is left in a member, while the elapsed time is the result; neither
    // includes opening the archives up front or reading blocks.
    secondiCpu = cronometro.secondiCpu;
    for (const auto& [causa, n] : perCausa)
        std::fprintf(stderr, "  %6ld %s\n", n, causa.c_str());
    return cronometro.secondi;
}

}  // namespace kal::bench

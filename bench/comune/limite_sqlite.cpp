#include "bench/comune/limite_sqlite.hpp"

#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/isam/connessione.hpp"

namespace kal::bench {

namespace {

RegistroIstruzioni* attivo = nullptr;

void osserva(sqlite3_stmt* s, bool prosegue) {
    if (attivo != nullptr) attivo->registra(s, prosegue);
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
    std::vector<ValoreRegistrato> v;
    size_t i = 0, j = 0;
    const size_t nm = std::strlen(modello), ne = std::strlen(espanso);
    while (i < nm && j < ne) {
        if (modello[i] != '?') {
            ++i, ++j;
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

struct Chiudi {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

}  // namespace

void RegistroIstruzioni::registra(sqlite3_stmt* s, bool prosegue) {
    PassoRegistrato p;
    const char* file = sqlite3_db_filename(sqlite3_db_handle(s), "main");
    const std::string nomeFile = file != nullptr ? file : "";
    auto [a, nuovoA] = indiceArchivi_.try_emplace(nomeFile, static_cast<int>(archivi.size()));
    if (nuovoA) {
        archivi.push_back(nomeFile);
        schemi.push_back(schema(s));
    }
    const std::string testo = sqlite3_sql(s);
    auto [t, nuovoT] = indiceTesti_.try_emplace(testo, static_cast<int>(testi.size()));
    if (nuovoT) testi.push_back(testo);
    p.archivio = a->second;
    p.istruzione = t->second;
    p.prosegue = prosegue;
    if (!prosegue) {
        char* espanso = sqlite3_expanded_sql(s);
        if (espanso != nullptr) p.valori = valori(testo.c_str(), espanso);
        sqlite3_free(espanso);
    }
    passi.push_back(std::move(p));
}

void RegistroIstruzioni::stampaPiuEseguite(size_t quanti) const {
    struct Conteggio {
        long query = 0, righe = 0;
    };
    std::map<std::pair<int, int>, Conteggio> perIstruzione;
    for (const PassoRegistrato& p : passi) {
        Conteggio& n = perIstruzione[{p.archivio, p.istruzione}];
        ++(p.prosegue ? n.righe : n.query);
    }
    std::vector<std::pair<long, std::pair<int, int>>> ordine;
    for (const auto& [chiave, n] : perIstruzione)
        ordine.push_back({n.query + n.righe, chiave});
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
    attivo = this;
    isam::impostaOsservatoreIstruzioni(osserva);
}

void RegistroIstruzioni::ferma() {
    isam::impostaOsservatoreIstruzioni(nullptr);
    attivo = nullptr;
}

double secondiProcessore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double RegistroIstruzioni::riproduci(const std::string& radiceRun, const std::string& radiceCopia,
                                     bool unaTransazione, long& falliti) const {
    namespace fs = std::filesystem;
    falliti = 0;
    std::vector<std::unique_ptr<sqlite3, Chiudi>> db(archivi.size());
    // A work archive the run built is made in the copy first, outside both clocks: the run's
    // making of it is none of the opening that secondiApertura measures.
    std::vector<std::string> copie(archivi.size());
    for (size_t a = 0; a < archivi.size(); ++a) {
        const std::string& run = archivi[a];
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
                sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
                for (const std::string& t : tabelle)
                    sqlite3_exec(d, t.c_str(), nullptr, nullptr, nullptr);
                sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
            }
            sqlite3_close_v2(d);
        }
    }
    const auto inizioApertura = std::chrono::steady_clock::now();
    const double inizioCpuApertura = secondiProcessore();
    for (size_t a = 0; a < archivi.size(); ++a) {
        if (copie[a].empty()) continue;
        sqlite3* d = nullptr;
        if (sqlite3_open_v2(copie[a].c_str(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            sqlite3_close_v2(d);
            continue;
        }
        // The record manager's settings.
        isam::impostaConnessione(d);
        db[a].reset(d);
    }
    // Every statement prepared once per archive, before the clock starts.
    std::map<std::pair<int, int>, sqlite3_stmt*> preparate;
    for (const PassoRegistrato& p : passi) {
        auto chiave = std::make_pair(p.archivio, p.istruzione);
        if (preparate.count(chiave) != 0 || !db[static_cast<size_t>(p.archivio)]) continue;
        sqlite3_stmt* s = nullptr;
        const std::string& t = testi[static_cast<size_t>(p.istruzione)];
        sqlite3_prepare_v3(db[static_cast<size_t>(p.archivio)].get(), t.c_str(),
                           static_cast<int>(t.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        preparate[chiave] = s;
    }
    std::vector<std::pair<sqlite3_stmt*, sqlite3_stmt*>> consegne(db.size(), {nullptr, nullptr});
    if (!confini.empty())
        for (size_t a = 0; a < db.size(); ++a)
            if (db[a]) {
                sqlite3_prepare_v2(db[a].get(), "COMMIT", -1, &consegne[a].first, nullptr);
                sqlite3_prepare_v2(db[a].get(), "BEGIN IMMEDIATE", -1, &consegne[a].second,
                                   nullptr);
            }
    secondiApertura =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizioApertura).count();
    secondiCpuApertura = secondiProcessore() - inizioCpuApertura;
    // With KAL_BENCH_DETTAGLIO the failed steps are printed by archive, statement and cause.
    const bool dettaglio = std::getenv("KAL_BENCH_DETTAGLIO") != nullptr;
    std::map<std::string, long> perCausa;
    const auto inizio = std::chrono::steady_clock::now();
    const double inizioCpu = secondiProcessore();
    if (unaTransazione)
        for (auto& d : db)
            if (d) sqlite3_exec(d.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* corrente = nullptr;
    // At the end of a unit the archives it wrote are committed and their transactions begun again,
    // with statements prepared before the clock started.
    size_t numero = 0, confine = 0;
    std::vector<char> scritto(db.size(), 0);
    for (const PassoRegistrato& p : passi) {
        for (; unaTransazione && confine < confini.size() && confini[confine] <= numero; ++confine) {
            if (corrente != nullptr) sqlite3_reset(corrente);
            corrente = nullptr;
            for (size_t a = 0; a < db.size(); ++a) {
                if (scritto[a] == 0) continue;
                scritto[a] = 0;
                for (sqlite3_stmt* t : {consegne[a].first, consegne[a].second}) {
                    sqlite3_step(t);
                    sqlite3_reset(t);
                }
            }
        }
        ++numero;
        if (!confini.empty() && testi[static_cast<size_t>(p.istruzione)].compare(0, 6, "SELECT") != 0)
            scritto[static_cast<size_t>(p.archivio)] = 1;
        auto it = preparate.find({p.archivio, p.istruzione});
        if (it == preparate.end() || it->second == nullptr) {
            ++falliti;
            if (dettaglio)
                ++perCausa[archivi[static_cast<size_t>(p.archivio)] + " " +
                           testi[static_cast<size_t>(p.istruzione)].substr(0, 24) +
                           " non preparata"];
            continue;
        }
        sqlite3_stmt* s = it->second;
        if (!p.prosegue) {
            if (corrente != nullptr) sqlite3_reset(corrente);
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            for (const ValoreRegistrato& v : p.valori) {
                if (v.blob)
                    sqlite3_bind_blob(s, v.numero, v.byte.data(), static_cast<int>(v.byte.size()),
                                      SQLITE_STATIC);
                else
                    sqlite3_bind_int64(s, v.numero, v.intero);
            }
        }
        corrente = s;
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            ++falliti;
            if (dettaglio)
                ++perCausa[fs::path(archivi[static_cast<size_t>(p.archivio)]).stem().string() +
                           " " + testi[static_cast<size_t>(p.istruzione)].substr(0, 24) + " " +
                           sqlite3_errstr(rc)];
        }
        // The record manager reads each row it steps: so does the limit.
        if (rc == SQLITE_ROW && sqlite3_column_count(s) > 1) {
            volatile int n = sqlite3_column_bytes(s, 1);
            static_cast<void>(sqlite3_column_blob(s, 1));
            static_cast<void>(n);
        }
    }
    if (corrente != nullptr) sqlite3_reset(corrente);
    if (unaTransazione)
        for (auto& d : db)
            if (d) sqlite3_exec(d.get(), "COMMIT", nullptr, nullptr, nullptr);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    secondiCpu = secondiProcessore() - inizioCpu;
    for (auto& [chiave, s] : preparate)
        sqlite3_finalize(s);
    for (auto& [c, b] : consegne) {
        sqlite3_finalize(c);
        sqlite3_finalize(b);
    }
    for (const auto& [causa, n] : perCausa)
        std::fprintf(stderr, "  %6ld %s\n", n, causa.c_str());
    return secondi;
}

}  // namespace kal::bench

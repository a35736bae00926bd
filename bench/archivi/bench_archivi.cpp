// The record manager against SQLite used directly with the same settings (the ones the record
// manager gives each connection it opens: the log, synchronous commits, the page cache, the busy
// timeout) and the same table shape, doing the same work. The ratios (record manager
// / SQLite) are printed at the end, from timings of the same run.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/comune/cartella_propria.hpp"
#include "bench/comune/raccolta_tempi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/isam.hpp"

namespace {

using kal::bench::RaccoltaTempi;

using namespace kal::isam;

// The benchmark's record, of no archive of the product: a code (the unique key), a group (a key
// with duplicates) and a note, in 256 bytes.
namespace prova {
namespace p = kal::pds;
inline constexpr p::Campo CODICE{"CODICE", 0, 10, p::TipoCampo::Testo, 0};
inline constexpr p::Campo GRUPPO{"GRUPPO", 10, 2, p::TipoCampo::Intero, 0};
inline constexpr p::Campo NOTA{"NOTA", 12, 20, p::TipoCampo::Testo, 0};
inline constexpr p::Campo campi[] = {CODICE, GRUPPO, NOTA};
inline constexpr p::ParteChiave chiave0[] = {p::parteTesto(0, 10)};
inline constexpr p::ParteChiave chiave1[] = {p::parteIntero(10)};
inline constexpr p::Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
inline constexpr p::Tracciato tracciato{"prova", 256, campi, chiavi, 0, ""};
static_assert(p::tracciatoValido(tracciato));
}  // namespace prova

constexpr int LUNGHEZZA = prova::tracciato.lunghezza;
constexpr int RECORD = 20000;

// Record n: code n in ten digits, group n modulo 50, note "variante <variante>".
void componi(char* r, int n, int variante = 0) {
    std::memset(r, ' ', LUNGHEZZA);
    char testo[24];
    std::snprintf(testo, sizeof testo, "%010d", n);
    kal::pds::setTesto(r, prova::CODICE, testo);
    kal::pds::setIntero(r, prova::GRUPPO, n % 50);
    std::snprintf(testo, sizeof testo, "variante %d", variante);
    kal::pds::setTesto(r, prova::NOTA, testo);
}

struct Ambiente {
    std::string cartella, isam, grezzo;
    sqlite3* db = nullptr;
    int fd = -1;
    int tieni = -1;  // keeps the archive open, as a routine that opens it again finds it
    sqlite3_stmt* leggi = nullptr;
    sqlite3_stmt* scorri = nullptr;
    sqlite3_stmt* inserisci = nullptr;
    sqlite3_stmt* aggiorna = nullptr;
    int nuovoIsam = 1000000;  // keys of the added records
    int nuovoGrezzo = 1000000;

    Ambiente() {
        // On the disk, in the bench's own folder there.
        std::string modello = (std::filesystem::temp_directory_path() / "kalbenchXXXXXX").string();
        cartella = mkdtemp(modello.data());
        isam = cartella + "/arch";
        grezzo = cartella + "/grezzo.db";
        const auto chiavi = kal::pds::descrizioniChiavi(prova::tracciato);
        ais_build(isam.c_str(), LUNGHEZZA, 0, chiavi.data(), static_cast<int>(chiavi.size()), 'C');
        fd = isamoo(isam.c_str(), 'u', 'm');
        tieni = isamoo(isam.c_str(), 'r', 'm');

        sqlite3_open_v2(grezzo.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // The settings of the record manager's own connections, from the record manager.
        impostaConnessione(db);
        sqlite3_exec(
            db,
            "CREATE TABLE rec(id INTEGER PRIMARY KEY, dati BLOB NOT NULL, k0 BLOB, k1 BLOB);"
            "CREATE UNIQUE INDEX rec_k0 ON rec(k0); CREATE INDEX rec_k1 ON rec(k1);",
            nullptr, nullptr, nullptr);
        prepara("SELECT id, dati FROM rec WHERE k0 = ?1 LIMIT 1", leggi);
        prepara("SELECT dati FROM rec ORDER BY k0", scorri);
        prepara("INSERT INTO rec(dati, k0, k1) VALUES(?1, ?2, ?3)", inserisci);
        prepara("UPDATE rec SET dati = ?1, k0 = ?2, k1 = ?3 WHERE k0 = ?2", aggiorna);

        char r[LUNGHEZZA];
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < RECORD; ++i) {
            componi(r, i);
            isamwa(fd, r);
            grezzoScrivi(inserisci, r);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~Ambiente() {
        for (sqlite3_stmt* s : {leggi, scorri, inserisci, aggiorna})
            sqlite3_finalize(s);
        sqlite3_close(db);
        isamcl(fd);
        isamcl(tieni);
        rilasciaArchivio(isam.c_str());
        std::error_code e;
        std::filesystem::remove_all(cartella, e);
    }
    void prepara(const char* sql, sqlite3_stmt*& s) {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    }
    // Binds the record and its key bytes (the group as big-endian with the sign bit flipped).
    int grezzoScrivi(sqlite3_stmt* s, const char* r) {
        const char* gruppo = kal::pds::posto(r, prova::GRUPPO);
        unsigned char k1[2] = {static_cast<unsigned char>(gruppo[0] ^ 0x80),
                               static_cast<unsigned char>(gruppo[1])};
        sqlite3_bind_blob(s, 1, r, LUNGHEZZA, SQLITE_STATIC);
        sqlite3_bind_blob(s, 2, kal::pds::posto(r, prova::CODICE), prova::CODICE.lunghezza,
                          SQLITE_STATIC);
        sqlite3_bind_blob(s, 3, k1, 2, SQLITE_STATIC);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc;
    }
};

// The connection the record manager's statements run on, seen from one of its reads.
sqlite3* connessioneGestore = nullptr;
void osservaConnessione(sqlite3_stmt* istruzione, bool) {
    connessioneGestore = sqlite3_db_handle(istruzione);
}

// The connection's settings that the two sides must share, as SQLite reports them.
std::string impostazioni(sqlite3* db) {
    std::string r;
    for (const char* nome : {"journal_mode", "synchronous", "cache_size"}) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = std::string("PRAGMA ") + nome;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* v = sqlite3_column_text(s, 0);
            r += std::string(r.empty() ? "" : ", ") + nome + "=" +
                 (v != nullptr ? reinterpret_cast<const char*>(v) : "");
        }
        sqlite3_finalize(s);
    }
    return r;
}

Ambiente* corrente = nullptr;
Ambiente& ambiente() {
    if (corrente == nullptr) corrente = new Ambiente;
    return *corrente;
}

// Keys read in a scattered order, the same for both.
int chiaveDi(int64_t i) {
    return static_cast<int>((i * 7919) % RECORD);
}

void Isam_LetturaChiave(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    int64_t i = 0;
    for (auto _ : st) {
        componi(r, chiaveDi(i++));
        if (isamrk(a.fd, r, 0) != 0) st.SkipWithError("lettura");
        benchmark::DoNotOptimize(r);
    }
}
void Sqlite_LetturaChiave(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    int64_t i = 0;
    for (auto _ : st) {
        componi(r, chiaveDi(i++));
        sqlite3_bind_blob(a.leggi, 1, kal::pds::posto(r, prova::CODICE), prova::CODICE.lunghezza,
                          SQLITE_STATIC);
        if (sqlite3_step(a.leggi) != SQLITE_ROW) st.SkipWithError("lettura");
        std::memcpy(r, sqlite3_column_blob(a.leggi, 1), LUNGHEZZA);
        sqlite3_reset(a.leggi);
        benchmark::DoNotOptimize(r);
    }
}

void Isam_Scansione(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    isamkey(a.fd, 0);
    for (auto _ : st) {
        int n = 0;
        for (int rc = isamrf(a.fd, r, 0); rc == 0; rc = isamrn(a.fd, r, 0))
            ++n;
        benchmark::DoNotOptimize(n);
        st.SetItemsProcessed(st.items_processed() + n);
    }
}
void Sqlite_Scansione(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    for (auto _ : st) {
        int n = 0;
        // A record is copied only when it has the layout's length: a shorter one would be read
        // past its end.
        while (sqlite3_step(a.scorri) == SQLITE_ROW) {
            const void* dati = sqlite3_column_blob(a.scorri, 0);
            if (sqlite3_column_bytes(a.scorri, 0) != LUNGHEZZA) break;
            std::memcpy(r, dati, LUNGHEZZA);
            ++n;
        }
        sqlite3_reset(a.scorri);
        benchmark::DoNotOptimize(r);
        st.SetItemsProcessed(st.items_processed() + n);
    }
}

// The walk's own statement straight on SQLite: the rows a thousand at a time from the last
// record read, that one first, each with its record and id, its key bytes taken from the record,
// as the record manager steps them. Against the plain scan above it is what SQLite alone costs
// for the reads a walk must make.
void Sqlite_ScansioneComeGestore(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    sqlite3_stmt* s = nullptr;
    a.prepara("SELECT dati, id FROM rec WHERE k0 >= ?1 ORDER BY k0, id LIMIT ?3", s);
    constexpr int BLOCCO = 1024;
    std::string ultima;
    for (auto _ : st) {
        int n = 0;
        ultima.clear();
        for (int nelBlocco = BLOCCO; nelBlocco == BLOCCO;) {
            nelBlocco = 0;
            sqlite3_bind_blob(s, 1, ultima.data(), static_cast<int>(ultima.size()),
                              SQLITE_TRANSIENT);
            // The record read last comes first again.
            const bool ancora = !ultima.empty();
            sqlite3_bind_int(s, 3, BLOCCO + (ancora ? 1 : 0));
            if (ancora) sqlite3_step(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                const void* dati = sqlite3_column_blob(s, 0);
                if (sqlite3_column_bytes(s, 0) != LUNGHEZZA) break;
                std::memcpy(r, dati, LUNGHEZZA);
                ultima.assign(kal::pds::posto(r, prova::CODICE),
                              static_cast<size_t>(prova::CODICE.lunghezza));
                benchmark::DoNotOptimize(sqlite3_column_int64(s, 1));
                ++nelBlocco;
            }
            sqlite3_reset(s);
            n += nelBlocco;
        }
        benchmark::DoNotOptimize(r);
        st.SetItemsProcessed(st.items_processed() + n);
    }
    sqlite3_finalize(s);
}

void Isam_Aggiunta(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    for (auto _ : st) {
        componi(r, a.nuovoIsam++);
        if (isamwa(a.fd, r) != 0) st.SkipWithError("aggiunta");
    }
}
void Sqlite_Aggiunta(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    for (auto _ : st) {
        componi(r, a.nuovoGrezzo++);
        if (a.grezzoScrivi(a.inserisci, r) != SQLITE_DONE) st.SkipWithError("aggiunta");
    }
}

void Isam_Riscrittura(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    int64_t i = 0;
    for (auto _ : st) {
        componi(r, chiaveDi(i), static_cast<int>(i));
        ++i;
        if (isamrw(a.fd, r) != 0) st.SkipWithError("riscrittura");
    }
}
void Sqlite_Riscrittura(benchmark::State& st) {
    Ambiente& a = ambiente();
    char r[LUNGHEZZA];
    int64_t i = 0;
    for (auto _ : st) {
        componi(r, chiaveDi(i), static_cast<int>(i));
        ++i;
        if (a.grezzoScrivi(a.aggiorna, r) != SQLITE_DONE) st.SkipWithError("riscrittura");
    }
}

// Opening and closing an archive that another handle of the process holds open.
void Isam_Riapertura(benchmark::State& st) {
    Ambiente& a = ambiente();
    for (auto _ : st) {
        const int fd = isamoo(a.isam.c_str(), 'r', 'm');
        if (fd < 0) st.SkipWithError("apertura");
        isamcl(fd);
    }
}

// In a run scope, opening and closing each in turn of forty archives of the run's folder, as an
// engine opens an archive around each look-up of a worker's computation.
void Isam_RiaperturaNellaCorsa(benchmark::State& st) {
    Ambiente& a = ambiente();
    const std::string cartella = a.cartella + "/corsa";
    std::filesystem::create_directories(cartella);
    std::vector<std::string> archivi;
    const auto chiavi = kal::pds::descrizioniChiavi(prova::tracciato);
    for (int i = 0; i < 40; ++i) {
        archivi.push_back(cartella + "/arch" + std::to_string(i));
        ais_build(archivi.back().c_str(), LUNGHEZZA, 0, chiavi.data(),
                  static_cast<int>(chiavi.size()), 'C');
    }
    iniziaAmbitoCalcolo({cartella});
    size_t i = 0;
    for (auto _ : st) {
        const int fd = isamoo(archivi[i].c_str(), 'r', 'm');
        if (fd < 0) st.SkipWithError("apertura");
        isamcl(fd);
        i = (i + 1) % archivi.size();
    }
    chiudiAmbitoCalcolo();
}

// Writes wait on the log's checkpoints, whose cost varies from run to run: every figure is the
// median of five repetitions.
#define PROVA(nome) BENCHMARK(nome)->Repetitions(5)->ReportAggregatesOnly(true)
PROVA(Isam_LetturaChiave);
PROVA(Sqlite_LetturaChiave);
PROVA(Isam_Scansione)->Unit(benchmark::kMillisecond);
PROVA(Sqlite_Scansione)->Unit(benchmark::kMillisecond);
PROVA(Sqlite_ScansioneComeGestore)->Unit(benchmark::kMillisecond);
PROVA(Isam_Aggiunta);
PROVA(Sqlite_Aggiunta);
PROVA(Isam_Riscrittura);
PROVA(Sqlite_Riscrittura);
PROVA(Isam_Riapertura);
PROVA(Isam_RiaperturaNellaCorsa);

}  // namespace

int main(int argc, char** argv) {
    if (const int fine = kal::bench::cartellaPropria("bench_archivi", true); fine >= 0) return fine;
    benchmark::Initialize(&argc, argv);
    RaccoltaTempi raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    auto& t = raccolta.tempi;
    std::printf("\nRapporti (gestore archivi / SQLite diretto):\n");
    for (const char* nome : {"LetturaChiave", "Scansione", "Aggiunta", "Riscrittura"}) {
        const std::string i = std::string("Isam_") + nome, s = std::string("Sqlite_") + nome;
        if (t.count(i) && t.count(s) && t[s] > 0) std::printf("  %-14s %.2f\n", nome, t[i] / t[s]);
    }
    if (t.count("Isam_Scansione") && t.count("Sqlite_ScansioneComeGestore") &&
        t["Sqlite_ScansioneComeGestore"] > 0) {
        std::printf("  Scansione / istruzione della scansione del gestore su SQLite: %.2f\n",
                    t["Isam_Scansione"] / t["Sqlite_ScansioneComeGestore"]);
    }
    if (t.count("Isam_Riapertura") && t.count("Isam_LetturaChiave")) {
        std::printf("  Riapertura / lettura per chiave del gestore: %.2f\n",
                    t["Isam_Riapertura"] / t["Isam_LetturaChiave"]);
    }
    if (t.count("Isam_RiaperturaNellaCorsa") && t.count("Isam_LetturaChiave")) {
        std::printf("  Riapertura nella corsa / lettura per chiave del gestore: %.2f\n",
                    t["Isam_RiaperturaNellaCorsa"] / t["Isam_LetturaChiave"]);
    }
    if (corrente != nullptr) {
        // The settings of both sides, read back from their connections.
        char r[LUNGHEZZA];
        componi(r, 0);
        impostaOsservatoreIstruzioni(osservaConnessione);
        isamrk(corrente->fd, r, 0);
        impostaOsservatoreIstruzioni(nullptr);
        if (connessioneGestore != nullptr) {
            const std::string gestore = impostazioni(connessioneGestore);
            const std::string diretto = impostazioni(corrente->db);
            std::printf("  Impostazioni del gestore:  %s\n  Impostazioni di SQLite:    %s%s\n",
                        gestore.c_str(), diretto.c_str(),
                        gestore == diretto
                            ? ""
                            : "  (diverse: i rapporti non confrontano lo stesso lavoro)");
        }
    }
    delete corrente;
    benchmark::Shutdown();
    return 0;
}

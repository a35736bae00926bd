// Checks every archive below a folder, as the record manager would find it at its next open, and
// prints what is wrong with each, one line per fault:
//   kal_verifica_archivi [--record] CARTELLA
// For each "<name>.dat": SQLite's integrity check, the mark of our archives, the .idx file beside
// it (present, a valid description, the same description the .dat file keeps), every record of
// the archive's length and with the key bytes its keys give. With --record every record of every
// archive is printed too (in hexadecimal, one line each, by primary key and order of insertion,
// under a line "== <path below CARTELLA>"), so that two data roots can be compared.
// Exit status 0 when every archive is whole, 1 when one is not, 2 on a bad command line.

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/isam/chiave.hpp"
#include "platform/isam/file_indice.hpp"

namespace {

namespace fs = std::filesystem;
using kal::isam::Intestazione;

// The mark SQLite keeps in the header of the .dat files that are archives of ours ("KALI").
constexpr int ID_APPLICAZIONE = 0x4B414C49;

struct Verifica {
    std::string radice;
    bool record = false;
    int guasti = 0;

    void guasto(const std::string& archivio, const std::string& cosa) {
        std::printf("%s: %s\n", archivio.c_str(), cosa.c_str());
        ++guasti;
    }
};

std::string esadecimale(const void* dati, int n) {
    static constexpr char cifre[] = "0123456789ABCDEF";
    std::string h;
    h.reserve(static_cast<size_t>(n) * 2);
    const auto* b = static_cast<const unsigned char*>(dati);
    for (int i = 0; i < n; ++i) {
        h += cifre[b[i] >> 4];
        h += cifre[b[i] & 15];
    }
    return h;
}

// The first column of the first row of a query, as text; empty when there is none.
std::string valore(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string v;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(s, 0);
        if (t != nullptr) v = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(s);
    return v;
}

// The description the .idx file holds, checked; false (the fault told) when it is not valid.
bool leggiIndice(Verifica& v, const std::string& nome, const fs::path& idx, std::string& grezza,
                 Intestazione& i) {
    const int fd = open(idx.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        v.guasto(nome, "file .idx mancante o illeggibile");
        return false;
    }
    const int e = kal::isam::leggiFileIndice(fd, grezza);
    close(fd);
    if (e != 0 || kal::isam::decodificaIntestazione(grezza, i) != 0) {
        v.guasto(nome, "file .idx senza una descrizione valida dell'archivio");
        return false;
    }
    return true;
}

void verificaRecord(Verifica& v, const std::string& nome, sqlite3* db, const Intestazione& i) {
    std::string sql = "SELECT id, dati";
    for (size_t k = 0; k < i.chiavi.size(); ++k)
        sql += ", k" + std::to_string(k);
    sql += " FROM rec ORDER BY k0, id";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        v.guasto(nome, std::string("record illeggibili: ") + sqlite3_errmsg(db));
        sqlite3_finalize(s);
        return;
    }
    if (v.record) std::printf("== %s\n", nome.c_str());
    std::string chiave;
    int rc = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const sqlite3_int64 id = sqlite3_column_int64(s, 0);
        const void* dati = sqlite3_column_blob(s, 1);
        const int n = sqlite3_column_bytes(s, 1);
        if (v.record) std::printf("%s\n", esadecimale(dati, n).c_str());
        if (n != i.lunghezzaRecord) {
            v.guasto(nome, "record " + std::to_string(id) + " di " + std::to_string(n) +
                               " byte invece di " + std::to_string(i.lunghezzaRecord));
            continue;
        }
        for (size_t k = 0; k < i.chiavi.size(); ++k) {
            kal::isam::componiChiave(i.chiavi[k], static_cast<const char*>(dati), chiave);
            const int c = static_cast<int>(k) + 2;
            const int lunghezza = sqlite3_column_bytes(s, c);
            if (static_cast<size_t>(lunghezza) != chiave.size() ||
                std::memcmp(sqlite3_column_blob(s, c), chiave.data(), chiave.size()) != 0)
                v.guasto(nome, "record " + std::to_string(id) + ": la chiave " + std::to_string(k) +
                                   " non corrisponde al record");
        }
    }
    if (rc != SQLITE_DONE)
        v.guasto(nome, std::string("lettura dei record interrotta: ") + sqlite3_errmsg(db));
    sqlite3_finalize(s);
}

void verificaArchivio(Verifica& v, const fs::path& dat) {
    const std::string nome = fs::relative(dat, v.radice).string();
    fs::path idx = dat;
    idx.replace_extension(".idx");
    std::string grezza;
    Intestazione i;
    const bool indice = leggiIndice(v, nome, idx, grezza, i);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dat.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        v.guasto(nome, std::string("archivio non apribile: ") + sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return;
    }
    const std::string integrita = valore(db, "PRAGMA integrity_check");
    if (integrita != "ok") {
        v.guasto(nome, "controllo di integrit\xc3\xa0: " + integrita);
    } else if (valore(db, "PRAGMA application_id") != std::to_string(ID_APPLICAZIONE)) {
        v.guasto(nome, "il file .dat non \xc3\xa8 un archivio");
    } else if (indice) {
        sqlite3_stmt* s = nullptr;
        bool uguale = false;
        if (sqlite3_prepare_v2(db, "SELECT descrizione FROM archivio", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const int n = sqlite3_column_bytes(s, 0);
            uguale = static_cast<size_t>(n) == grezza.size() &&
                     std::memcmp(sqlite3_column_blob(s, 0), grezza.data(), grezza.size()) == 0;
        }
        sqlite3_finalize(s);
        if (!uguale) {
            v.guasto(nome, "la descrizione del file .idx non \xc3\xa8 quella dell'archivio");
        } else {
            verificaRecord(v, nome, db, i);
        }
    }
    sqlite3_close_v2(db);
}

}  // namespace

int main(int argc, char** argv) {
    Verifica v;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--record") == 0) {
            v.record = true;
        } else if (v.radice.empty()) {
            v.radice = argv[a];
        } else {
            v.radice.clear();
            break;
        }
    }
    if (v.radice.empty()) {
        std::fprintf(stderr, "uso: %s [--record] CARTELLA\n", argv[0]);
        return 2;
    }
    std::error_code errore;
    std::vector<fs::path> archivi, indici;
    for (fs::recursive_directory_iterator it(v.radice, errore), fine; !errore && it != fine;
         it.increment(errore)) {
        if (!it->is_regular_file()) continue;
        const fs::path& p = it->path();
        if (p.extension() == ".dat") archivi.push_back(p);
        if (p.extension() == ".idx") indici.push_back(p);
    }
    if (errore) {
        std::fprintf(stderr, "%s: %s\n", v.radice.c_str(), errore.message().c_str());
        return 1;
    }
    std::sort(archivi.begin(), archivi.end());
    for (const fs::path& dat : archivi)
        verificaArchivio(v, dat);
    // A sidecar whose .dat file is gone is an archive cut in half.
    for (const fs::path& idx : indici) {
        fs::path dat = idx;
        dat.replace_extension(".dat");
        if (!fs::exists(dat)) v.guasto(fs::relative(idx, v.radice).string(), "file .dat mancante");
    }
    return v.guasti == 0 ? 0 : 1;
}

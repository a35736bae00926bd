// Opening a sound archive whose database holds records the record manager did not write: records
// of any length, with key bytes that match them or not. Every read through every key ends, gives
// a record of the archive's length or refuses it with a number of the record manager's table.
//
// The input is a list of records: a byte of flags (bit 0: the key bytes are those of the record,
// else they are taken from the input; bit 1: a key left empty), a byte with the record's length,
// then the record's bytes.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/archivio_fuzz.hpp"
#include "platform/isam/chiave.hpp"
#include "platform/isam/file_indice.hpp"

namespace {

struct Riga {
    std::string dati;
    std::string chiavi[kal_fuzz::NUMERO_CHIAVI];
    bool nulla[kal_fuzz::NUMERO_CHIAVI] = {};
};

std::vector<Riga> righe(std::string_view b, const kal::isam::Intestazione& intestazione) {
    std::vector<Riga> r;
    while (b.size() >= 2 && r.size() < 64) {
        const auto flag = static_cast<unsigned char>(b[0]);
        const size_t lunghezza = std::min<size_t>(static_cast<unsigned char>(b[1]), b.size() - 2);
        Riga riga;
        riga.dati = std::string(b.substr(2, lunghezza));
        b.remove_prefix(2 + lunghezza);
        std::string immagine = riga.dati;
        immagine.resize(kal_fuzz::LUNGHEZZA_RECORD, ' ');
        for (int k = 0; k < kal_fuzz::NUMERO_CHIAVI; ++k) {
            if ((flag & 1) != 0) {
                kal::isam::componiChiave(intestazione.chiavi[static_cast<size_t>(k)],
                                         immagine.data(), riga.chiavi[k]);
            } else {
                riga.chiavi[k] = riga.dati.substr(0, std::min<size_t>(riga.dati.size(), 4 + k * 3));
            }
            riga.nulla[k] = (flag & 2) != 0 && ((flag >> (4 + k)) & 1) != 0;
        }
        r.push_back(std::move(riga));
    }
    return r;
}

void inserisci(const std::string& dat, const std::vector<Riga>& righe) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dat.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        kal_fuzz::fallisci("the model database does not open");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO rec(dati, k0, k1, k2, k3) VALUES(?1, ?2, ?3, ?4, ?5)",
                           -1, &s, nullptr) != SQLITE_OK)
        kal_fuzz::fallisci("the model database has no records' table");
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Riga& r : righe) {
        sqlite3_bind_blob(s, 1, r.dati.data(), static_cast<int>(r.dati.size()), SQLITE_STATIC);
        for (int k = 0; k < kal_fuzz::NUMERO_CHIAVI; ++k) {
            if (r.nulla[k])
                sqlite3_bind_null(s, k + 2);
            else
                sqlite3_bind_blob(s, k + 2, r.chiavi[k].data(),
                                  static_cast<int>(r.chiavi[k].size()), SQLITE_STATIC);
        }
        // A key the unique indexes refuse leaves that record out.
        (void)sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const kal_fuzz::Modello& m = kal_fuzz::modello();
    static const kal::isam::Intestazione intestazione = [&] {
        kal::isam::Intestazione i;
        const std::string grezza = m.idx.substr(0, 20 + kal_fuzz::NUMERO_CHIAVI * 68);
        if (kal::isam::decodificaIntestazione(grezza, i) != 0)
            kal_fuzz::fallisci("the model's description does not read");
        return i;
    }();
    const std::vector<Riga> aggiunte =
        righe(std::string_view(reinterpret_cast<const char*>(dati), dimensione), intestazione);
    kal_fuzz::posa(m.dat, m.idx);
    inserisci(m.base + ".dat", aggiunte);
    const long massimo = static_cast<long>(m.record.size() + aggiunte.size());
    kal_fuzz::verificaLetture(massimo, [] {});
    return 0;
}

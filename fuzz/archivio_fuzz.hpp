#pragma once
// What the archive targets share: a small archive built once per process (its .dat and .idx bytes
// kept as the model), the private folder where each input's damaged copy is laid, and the checks
// every open of a damaged archive must pass.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/cartella_fuzz.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/file_indice.hpp"
#include "platform/isam/isam.hpp"

namespace kal_fuzz {

// Records of 32 bytes: code (text 0-7), group (2-byte integer 8-9), date (10-13), amount (decimal
// 14-20), note (text 21-31). Keys: code (unique), group (duplicates), date and code (unique),
// amount (duplicates).
constexpr int LUNGHEZZA_RECORD = 32;
constexpr int NUMERO_CHIAVI = 4;

inline kal::isam::DescrizioneChiave chiave(bool duplicati,
                                           std::initializer_list<kal::isam::ParteChiave> parti) {
    kal::isam::DescrizioneChiave d{};
    d.flag = duplicati ? kal::isam::CHIAVE_DUPLICATI : 0;
    for (const kal::isam::ParteChiave& p : parti)
        d.parti[d.numeroParti++] = p;
    return d;
}

inline std::string record(const char* codice, int gruppo, const char* data, const char* importo,
                          const char* nota) {
    std::string r(LUNGHEZZA_RECORD, ' ');
    std::memcpy(r.data(), codice, std::min<size_t>(std::strlen(codice), 8));
    kal::isam::stint(gruppo, r.data() + 8);
    kal::isam::stdata(data, r.data() + 10, 8);
    kal::isam::dec_t d;
    kal::isam::deccvasc(importo, static_cast<int>(std::strlen(importo)), &d);
    kal::isam::stdecimal(&d, r.data() + 14, 7);
    std::memcpy(r.data() + 21, nota, std::min<size_t>(std::strlen(nota), 11));
    return r;
}

inline std::string leggiTutto(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void scrivi(const std::filesystem::path& p, std::string_view byte) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(byte.data(), static_cast<std::streamsize>(byte.size()));
}

struct Modello {
    std::filesystem::path cartella;
    std::string base;  // the archive of each input, without its extension
    std::string dat, idx;
    std::set<std::string> record;
};

// The model archive with a few records, built once in a folder of this process.
inline const Modello& modello() {
    static const Modello m = [] {
        Modello r;
        r.cartella = cartellaPrivata("archivio");
        const std::string base = (r.cartella / "modello").string();
        const kal::isam::DescrizioneChiave chiavi[] = {
            chiave(false, {{kal::isam::PARTE_CARATTERI, 0, 8}}),
            chiave(true, {{kal::isam::PARTE_INTERO, 8, 2}}),
            chiave(false, {{kal::isam::PARTE_LUNGO, 10, 4}, {kal::isam::PARTE_CARATTERI, 0, 8}}),
            chiave(true, {{kal::isam::PARTE_DECIMALE, 14, 7}}),
        };
        if (kal::isam::ais_build(base.c_str(), LUNGHEZZA_RECORD, 0, chiavi, NUMERO_CHIAVI, 'C') !=
            0)
            fallisci("the model archive cannot be built");
        const int fd = kal::isam::isamoo(base.c_str(), 'u', 'm');
        if (fd < 0) fallisci("the model archive does not open");
        for (const std::string& rec :
             {record("ROSSI", 1, "01032024", "1792.12", "impiegato"),
              record("BIANCHI", 2, "15032024", "1039.92", "part-time"),
              record("VERDI", 1, "31122023", "-12.5", "cessato"),
              record("NERI", 3, "00000000", "0", ""),
              record("GIALLI", 2, "29022024", "99999.99", "apprendista")}) {
            if (kal::isam::isamwa(fd, rec.data()) != 0)
                fallisci("the model archive refuses a record");
            r.record.insert(rec);
        }
        kal::isam::isamcl(fd);
        if (kal::isam::rilasciaArchivio(base.c_str()) != 0) fallisci("the model archive is held");
        r.dat = leggiTutto(base + ".dat");
        r.idx = leggiTutto(base + ".idx");
        r.base = (r.cartella / "archivio").string();
        return r;
    }();
    return m;
}

// Lays the archive of an input: the record manager lets the previous one go first, as it must
// before the files of an archive are replaced.
inline void posa(std::string_view dat, std::string_view idx) {
    const Modello& m = modello();
    if (kal::isam::rilasciaArchivio(m.base.c_str()) != 0) fallisci("the archive is still held");
    for (const char* coda : {".dat", ".idx", ".dat-wal", ".dat-shm", ".dat-journal"}) {
        std::error_code e;
        std::filesystem::remove(m.base + coda, e);
    }
    scrivi(m.base + ".dat", dat);
    scrivi(m.base + ".idx", idx);
}

// A refused open gives a number of the record manager's table, whose text the message shows.
inline void verificaRifiuto(int fd) {
    if (fd >= 0) return;
    const int e = kal::isam::get_iserrno();
    if (e == 0) fallisci("an open refused without an error number");
    if (std::string_view(kal::isam::testoErrore(e)) == "Errore sconosciuto")
        fallisci("an open refused with a number the messages do not know");
}

// Every record of the open archive through every key, in both directions, each read bounded by
// `massimo` records: a damaged archive must end its reads, never loop. Each record read is
// handed to `visto`.
template <typename Visto>
void leggiOgniChiave(int fd, long massimo, Visto&& visto) {
    std::string buffer(static_cast<size_t>(kal::isam::GetRecSize(fd) > 0 ? kal::isam::GetRecSize(fd)
                                                                         : LUNGHEZZA_RECORD),
                       '\0');
    for (int k = 0; k < kal::isam::MAX_CHIAVI; ++k) {
        if (kal::isam::isamkey(fd, k) < 0) break;
        long letti = 0;
        for (int rc = kal::isam::isamrf(fd, buffer.data(), 0); rc == 0;
             rc = kal::isam::isamrn(fd, buffer.data(), 0)) {
            if (++letti > massimo) fallisci("a read through a key does not end");
            visto(buffer);
        }
        letti = 0;
        for (int rc = kal::isam::isamrl(fd, buffer.data(), 0); rc == 0;
             rc = kal::isam::isamrp(fd, buffer.data(), 0)) {
            if (++letti > massimo) fallisci("a read backwards through a key does not end");
            visto(buffer);
        }
        // A look-up by the key of the last record read.
        (void)kal::isam::isamrk(fd, buffer.data(), 0);
        (void)kal::isam::isamrg(fd, buffer.data(), 0);
    }
    (void)kal::isam::get_numrecords(fd);
}

// The same reads as a company's computation makes them, in a run scope over the archive's folder:
// the archive closed is parked and taken back by the next open, twice. The scope ends with no
// write to commit, or with a number of the record manager's table.
template <typename Visto>
void leggiInAmbito(long massimo, Visto&& visto) {
    const Modello& m = modello();
    if (kal::isam::iniziaAmbitoCalcolo({m.cartella.string()}) != 0)
        fallisci("a run scope does not begin");
    for (int giro = 0; giro < 2; ++giro) {
        const int fd =
            kal::isam::isamoo(m.base.c_str(), giro == 0 ? 'u' : 'r', giro == 0 ? 'a' : 'm');
        if (fd < 0) {
            verificaRifiuto(fd);
            continue;
        }
        leggiOgniChiave(fd, massimo, visto);
        kal::isam::isamcl(fd);
    }
    if (kal::isam::chiudiAmbitoCalcolo() != 0) verificaRifiuto(-1);
}

// Opens the model's archive for reading and for writing, and in a run scope, and reads every
// record through every key (each read bounded by `massimo` records): every record read is of the
// archive's length. `rifiutato` runs after each refused open.
template <typename Rifiutato>
void verificaLetture(long massimo, Rifiutato&& rifiutato) {
    const Modello& m = modello();
    const auto lunghezzaGiusta = [](const std::string& r) {
        if (r.size() != static_cast<size_t>(LUNGHEZZA_RECORD))
            fallisci("a record read of another length");
    };
    for (const auto& [accesso, blocco] : {std::pair{'r', 'm'}, std::pair{'u', 'a'}}) {
        const int fd = kal::isam::isamoo(m.base.c_str(), accesso, blocco);
        if (fd < 0) {
            verificaRifiuto(fd);
            rifiutato();
            continue;
        }
        leggiOgniChiave(fd, massimo, lunghezzaGiusta);
        kal::isam::isamcl(fd);
    }
    leggiInAmbito(massimo, lunghezzaGiusta);
}

}  // namespace kal_fuzz

#pragma once
// Test support: a fresh folder under /tmp for the archives of one test, removed at the end, and
// the record layout the record manager's tests use.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/isam/isam.hpp"

namespace kal::isam::prova {

class CartellaProva {
  public:
    CartellaProva() {
        char modello[] = "/tmp/kalisamXXXXXX";
        const char* d = mkdtemp(modello);
        if (d != nullptr) cartella_ = d;
    }
    ~CartellaProva() {
        std::error_code e;
        if (!cartella_.empty()) std::filesystem::remove_all(cartella_, e);
    }
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;
    std::string percorso(const std::string& nome) const { return cartella_ + "/" + nome; }

  private:
    std::string cartella_;
};

inline DescrizioneChiave chiave(bool duplicati, std::initializer_list<ParteChiave> parti) {
    DescrizioneChiave d{};
    d.flag = duplicati ? CHIAVE_DUPLICATI : 0;
    for (const ParteChiave& p : parti)
        d.parti[d.numeroParti++] = p;
    return d;
}

// Layout of the test records (32 bytes): code (text 0-7), group (2-byte integer 8-9), date (10-13),
// amount (decimal 14-20), note (text 21-31).
// Keys: 0 code (unique), 1 group (duplicates), 2 date + code (unique), 3 amount (duplicates).
constexpr int LUNGHEZZA = 32;
struct Record {
    char b[LUNGHEZZA];
};

inline Record record(const char* codice, int gruppo = 0, const char* data = "00000000",
                     const char* importo = "0", const char* nota = "") {
    Record r;
    std::memset(r.b, ' ', sizeof r.b);
    std::memcpy(r.b, codice, std::min<size_t>(std::strlen(codice), 8));
    stint(gruppo, r.b + 8);
    stdata(data, r.b + 10, 8);
    dec_t d;
    deccvasc(importo, static_cast<int>(std::strlen(importo)), &d);
    stdecimal(&d, r.b + 14, 7);
    std::memcpy(r.b + 21, nota, std::min<size_t>(std::strlen(nota), 11));
    return r;
}

inline std::string codice(const Record& r) {
    std::string c(r.b, 8);
    while (!c.empty() && c.back() == ' ')
        c.pop_back();
    return c;
}
inline std::string nota(const Record& r) {
    std::string c(r.b + 21, 11);
    while (!c.empty() && c.back() == ' ')
        c.pop_back();
    return c;
}

// The code of the first record of the archive, opened and closed ("vuoto" when it has none,
// "errore N" when it does not open).
inline std::string primoCodice(const std::string& percorso) {
    const int fd = isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return "errore " + std::to_string(get_iserrno());
    Record r;
    const std::string c = isamrf(fd, r.b, 0) == 0 ? codice(r) : "vuoto";
    isamcl(fd);
    return c;
}

inline void costruisci(const std::string& percorso) {
    const DescrizioneChiave chiavi[] = {
        chiave(false, {{PARTE_CARATTERI, 0, 8}}),
        chiave(true, {{PARTE_INTERO, 8, 2}}),
        chiave(false, {{PARTE_LUNGO, 10, 4}, {PARTE_CARATTERI, 0, 8}}),
        chiave(true, {{PARTE_DECIMALE, 14, 7}}),
    };
    ASSERT_EQ(ais_build(percorso.c_str(), LUNGHEZZA, 0, chiavi, 4, 'C'), 0) << get_iserrno();
}

// An archive at `percorso` (its folders made) holding the one record `r`, closed, with its log
// folded in.
inline void costruisciCon(const std::string& percorso, const Record& r) {
    std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
    costruisci(percorso);
    const int fd = isamoo(percorso.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    ASSERT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
    ASSERT_EQ(isamcl(fd), 0);
    ASSERT_EQ(rilasciaArchivio(percorso.c_str()), 0);
}

}  // namespace kal::isam::prova

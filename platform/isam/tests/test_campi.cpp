// Field codecs: what a codec stores loads back unchanged, and numeric key parts sort by value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/isam/chiave.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::CartellaProva;
using prova::chiave;

std::string testoDecimale(const dec_t& d) {
    char t[32];
    EXPECT_EQ(dectoasc(&d, t, 31, 5), 0);
    std::string s(t, 31);
    return s.substr(0, s.find(' '));
}

struct CasoCodifica {
    const char* nome;
    ParteChiave parte;
    std::function<void(const std::string&, char*)> salva;
    std::function<std::string(const char*)> carica;
    std::vector<std::string> valoriInOrdine;  // ascending, in the canonical text form
};

std::vector<CasoCodifica> casi() {
    return {
        {"intero2",
         {PARTE_INTERO, 3, 2},
         [](const std::string& v, char* c) { stint(std::stoi(v), c); },
         [](const char* c) { return std::to_string(ldint(c)); },
         {"-32768", "-300", "-2", "-1", "0", "1", "2", "255", "256", "32767"}},
        {"intero4",
         {PARTE_LUNGO, 3, 4},
         [](const std::string& v, char* c) { stlong(std::stol(v), c); },
         [](const char* c) { return std::to_string(ldlong(c)); },
         {"-2147483648", "-70000", "-256", "-1", "0", "1", "65536", "2147483647"}},
        {"data",
         {PARTE_LUNGO, 3, 4},
         [](const std::string& v, char* c) { ASSERT_EQ(stdata(v.c_str(), c, 8), 0); },
         [](const char* c) {
             char t[8];
             lddata(c, t, 8);
             return std::string(t, 8);
         },
         {"00000000", "19000101", "19991231", "20000101", "20000228", "20000229", "20240101"}},
        {"decimale",
         {PARTE_DECIMALE, 3, 7},
         [](const std::string& v, char* c) {
             dec_t d;
             ASSERT_EQ(deccvasc(v.c_str(), static_cast<int>(v.size()), &d), 0);
             ASSERT_EQ(stdecimal(&d, c, 7), 0);
         },
         [](const char* c) {
             dec_t d;
             lddecimal(c, 7, &d);
             return testoDecimale(d);
         },
         {"-9999999999.99000", "-1.00001", "-0.00001", "0.00000", "0.00001", "1.00000", "516.46000",
          "9999999999.99000"}},
    };
}

TEST(Codifiche, ValoriRilettiUgualiEChiaviInOrdineNumerico) {
    CartellaProva cartella;
    for (const CasoCodifica& caso : casi()) {
        SCOPED_TRACE(caso.nome);
        const std::string arch = cartella.percorso(caso.nome);
        const DescrizioneChiave d = chiave(true, {caso.parte});
        ASSERT_EQ(ais_build(arch.c_str(), 16, 0, &d, 1, 'C'), 0) << get_iserrno();
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        // Added from the last to the first, so that the order read back comes from the keys.
        for (auto v = caso.valoriInOrdine.rbegin(); v != caso.valoriInOrdine.rend(); ++v) {
            char r[16];
            std::memset(r, ' ', sizeof r);
            caso.salva(*v, r + caso.parte.inizio);
            ASSERT_EQ(isamwa(fd, r), 0) << *v << " " << get_iserrno();
        }
        std::vector<std::string> letti;
        char r[16];
        for (int rc = isamrf(fd, r, 0); rc == 0; rc = isamrn(fd, r, 0)) {
            letti.push_back(caso.carica(r + caso.parte.inizio));
        }
        EXPECT_EQ(get_iserrno(), ENOCURR);
        EXPECT_EQ(letti, caso.valoriInOrdine);
        isamcl(fd);
    }
}

// A table of yearly rows by code, its key the code ascending and the year descending: within one
// code the latest year comes first, so the first row at or after (code, year) is the row of that
// year or of the latest year before it.
TEST(Codifiche, ParteDiscendente) {
    CartellaProva cartella;
    const std::string arch = cartella.percorso("annuali");
    const DescrizioneChiave d = chiave(
        false,
        {{PARTE_CARATTERI, 0, 3}, {static_cast<int16_t>(PARTE_LUNGO | PARTE_DISCENDENTE), 3, 4}});
    ASSERT_EQ(ais_build(arch.c_str(), 16, 0, &d, 1, 'C'), 0) << get_iserrno();
    auto riga = [](const char* codice, long anno) {
        std::string r(16, ' ');
        std::memcpy(r.data(), codice, 3);
        stlong(anno, r.data() + 3);
        return r;
    };
    auto letta = [](const std::string& r) {
        return r.substr(0, 3) + " " + std::to_string(ldlong(r.data() + 3));
    };
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        for (const auto& [codice, anno] : std::vector<std::pair<const char*, long>>{
                 {"003", 2018}, {"005", 2020}, {"003", 2021}, {"003", -1}, {"005", 2100}})
            ASSERT_EQ(isamwa(fd, riga(codice, anno).c_str()), 0) << get_iserrno();
        EXPECT_EQ(isamwa(fd, riga("003", 2021).c_str()), -1);
        EXPECT_EQ(get_iserrno(), EDUPL);
        isamcl(fd);
    }
    // Reopened: the key keeps its order from the stored description.
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    std::vector<std::string> letti;
    std::string r(16, ' ');
    for (int rc = isamrf(fd, r.data(), 0); rc == 0; rc = isamrn(fd, r.data(), 0))
        letti.push_back(letta(r));
    EXPECT_EQ(letti,
              (std::vector<std::string>{"003 2021", "003 2018", "003 -1", "005 2100", "005 2020"}));
    struct Caso {
        const char* codice;
        long anno;
        const char* atteso;
    };
    for (const Caso& c : {Caso{"003", 2021, "003 2021"}, Caso{"003", 2020, "003 2018"},
                          Caso{"003", 2099, "003 2021"}, Caso{"003", 2017, "003 -1"},
                          Caso{"005", 2099, "005 2020"}, Caso{"004", 0, "005 2100"}}) {
        r = riga(c.codice, c.anno);
        ASSERT_EQ(isamrg(fd, r.data(), 0), 0) << c.codice << " " << c.anno;
        EXPECT_EQ(letta(r), c.atteso) << c.codice << " " << c.anno;
    }
    r = riga("003", 2018);
    EXPECT_EQ(isamrk(fd, r.data(), 0), 0);
    ASSERT_EQ(isamrp(fd, r.data(), 0), 0);
    EXPECT_EQ(letta(r), "003 2021");
    ASSERT_EQ(isamrl(fd, r.data(), 0), 0);
    EXPECT_EQ(letta(r), "005 2020");
    r = riga("005", 2019);
    EXPECT_EQ(isamrg(fd, r.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), ENOREC);
    isamcl(fd);
}

// The key bytes as the parts say, part by part: the record's bytes, the top bit of a numeric
// part's first byte flipped, every byte of a descending part inverted.
std::string chiaveParteAParte(const DescrizioneChiave& d, const char* record) {
    std::string k;
    for (int i = 0; i < d.numeroParti; ++i) {
        const ParteChiave& p = d.parti[i];
        std::string b(record + p.inizio, static_cast<size_t>(p.lunghezza));
        if ((p.tipo & ~PARTE_DISCENDENTE) != PARTE_CARATTERI) b[0] = static_cast<char>(b[0] ^ 0x80);
        if ((p.tipo & PARTE_DISCENDENTE) != 0)
            for (char& c : b)
                c = static_cast<char>(~c);
        k += b;
    }
    return k;
}

// The key plan of a description builds the bytes of the parts taken one by one, whatever the
// parts' places: side by side in the record or not, out of order, overlapping, of every kind
// either way, at the lengths' edges, and the last part ending at the record's last byte.
TEST(Codifiche, PianoDellaChiaveComeLeParti) {
    constexpr int16_t DISC = PARTE_DISCENDENTE;
    const auto disc = [](int16_t tipo) { return static_cast<int16_t>(tipo | DISC); };
    struct Caso {
        const char* nome;
        int lunghezzaRecord;
        std::vector<ParteChiave> parti;
    };
    const Caso casi[] = {
        {"un carattere", 1, {{PARTE_CARATTERI, 0, 1}}},
        {"parti contigue",
         12,
         {{PARTE_CARATTERI, 0, 3}, {PARTE_INTERO, 3, 2}, {PARTE_LUNGO, 5, 4}}},
        {"parti separate",
         40,
         {{PARTE_CARATTERI, 2, 5}, {PARTE_LUNGO, 20, 4}, {PARTE_INTERO, 30, 2}}},
        {"ordine inverso", 16, {{PARTE_LUNGO, 8, 4}, {PARTE_CARATTERI, 0, 8}}},
        {"parti sovrapposte",
         10,
         {{PARTE_CARATTERI, 0, 6}, {PARTE_LUNGO, 2, 4}, {PARTE_INTERO, 4, 2}}},
        {"decimali ai bordi", 17, {{PARTE_DECIMALE, 0, 1}, {PARTE_DECIMALE, 1, 16}}},
        {"discendenti contigue",
         12,
         {{disc(PARTE_CARATTERI), 0, 4}, {disc(PARTE_LUNGO), 4, 4}, {disc(PARTE_DECIMALE), 8, 4}}},
        {"discendente tra ascendenti",
         14,
         {{PARTE_CARATTERI, 0, 4}, {disc(PARTE_INTERO), 4, 2}, {PARTE_DECIMALE, 6, 8}}},
        {"discendenti separate", 30, {{disc(PARTE_INTERO), 20, 2}, {disc(PARTE_CARATTERI), 3, 7}}},
        {"dieci parti",
         24,
         {{PARTE_CARATTERI, 0, 2},
          {PARTE_INTERO, 2, 2},
          {disc(PARTE_INTERO), 4, 2},
          {PARTE_LUNGO, 6, 4},
          {PARTE_CARATTERI, 22, 2},
          {disc(PARTE_DECIMALE), 10, 3},
          {PARTE_DECIMALE, 13, 2},
          {PARTE_CARATTERI, 15, 1},
          {disc(PARTE_LUNGO), 16, 4},
          {PARTE_INTERO, 20, 2}}},
    };
    // Bytes at the sign's edges (0x00, 0x7f, 0x80, 0xff) and between.
    const unsigned char riempimenti[][3] = {{0x00, 0x00, 0x00},
                                            {0xff, 0xff, 0xff},
                                            {0x7f, 0xff, 0x01},
                                            {0x80, 0x00, 0xfe},
                                            {0x20, 0x41, 0x39}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DescrizioneChiave d{};
        d.numeroParti = static_cast<int16_t>(caso.parti.size());
        std::copy(caso.parti.begin(), caso.parti.end(), d.parti);
        ASSERT_EQ(verificaDescrizione(d, caso.lunghezzaRecord), 0);
        const PianoChiave piano = pianoChiave(d);
        EXPECT_EQ(piano.lunghezza, lunghezzaChiave(d));
        for (const auto& r : riempimenti) {
            // The record holds exactly its bytes, so that a read past its end is caught.
            std::vector<char> record(static_cast<size_t>(caso.lunghezzaRecord));
            for (size_t i = 0; i < record.size(); ++i)
                record[i] = static_cast<char>(r[i % 3] + (i / 3) * 0x11);
            std::string k("gia' usata, piu' lunga di ogni chiave della tabella");
            componiChiave(piano, record.data(), k);
            EXPECT_EQ(k, chiaveParteAParte(d, record.data()));
            std::string kd;
            componiChiave(d, record.data(), kd);
            EXPECT_EQ(kd, k);
        }
    }
}

TEST(Codifiche, GiorniConsecutiviDifferisconoDiUno) {
    char a[4], b[4];
    ASSERT_EQ(stdata("20000228", a, 8), 0);
    ASSERT_EQ(stdata("20000301", b, 8), 0);
    EXPECT_EQ(ldlong(b) - ldlong(a), 2);  // 2000 is a leap year
    ASSERT_EQ(stdata("19000101", a, 8), 0);
    EXPECT_EQ(ldlong(a), 1);
}

struct CasoErrore {
    const char* nome;
    std::function<int()> chiamata;
    int atteso;
};

TEST(Codifiche, ErroriDeiCodec) {
    const CasoErrore tabella[] = {
        {"data non valida",
         [] {
             char c[4];
             return stdata("20230230", c, 8);
         },
         EDATA},
        {"testo non numerico",
         [] {
             dec_t d;
             return deccvasc("12a", 3, &d);
         },
         ENUMERO},
        {"decimale che non entra",
         [] {
             dec_t d{static_cast<__int128>(1) << 60};
             char c[7];
             return stdecimal(&d, c, 7);
         },
         EFUORIINTERVALLO},
        {"testo troppo corto",
         [] {
             dec_t d{12345600000};
             char t[4];
             return dectoasc(&d, t, 4, 2);
         },
         EFUORIINTERVALLO},
        {"intero che non entra",
         [] {
             dec_t d{static_cast<__int128>(1) << 70};
             int n;
             return dectoint(&d, &n);
         },
         EFUORIINTERVALLO},
        {"divisione per zero",
         [] {
             dec_t a{100000}, b{0}, r{7};
             const int rc = decdiv(&a, &b, &r);
             return r.valore == 0 ? rc : -1;
         },
         EDIVISIONEZERO},
    };
    for (const CasoErrore& c : tabella)
        EXPECT_EQ(c.chiamata(), c.atteso) << c.nome;
}

TEST(Codifiche, AritmeticaSulDecimaleDiLavoroAncheSuUnOperando) {
    dec_t a, b;
    ASSERT_EQ(deccvasc("516.46", 6, &a), 0);
    ASSERT_EQ(deccvint(3, &b), 0);
    ASSERT_EQ(decmul(&a, &b, &a), 0);
    EXPECT_EQ(testoDecimale(a), "1549.38000");
    ASSERT_EQ(deccvasc("2", 1, &b), 0);
    ASSERT_EQ(decdiv(&a, &b, &a), 0);
    EXPECT_EQ(testoDecimale(a), "774.69000");
    int n = 0;
    ASSERT_EQ(dectoint(&a, &n), 0);
    EXPECT_EQ(n, 774);
    char campo[7];
    ASSERT_EQ(stdecimal(&a, campo, 7), 0);
    dec_t c;
    ASSERT_EQ(lddecimal(campo, 7, &c), 0);
    EXPECT_EQ(c.valore, a.valore);
}

}  // namespace
}  // namespace kal::isam

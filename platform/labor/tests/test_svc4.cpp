#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using core::Dec;
namespace s4 = labor::svc4;

using kal::testing::dec;

TEST(ArrotondamentoValuta, ModiPerValuta) {
    struct Caso {
        const char* importo;
        int modo, flagEuro;
        const char* atteso;
        int esito;
    } casi[] = {
        {"12.345", 0, 1, "12.35", 0},     // euro to the cent, half away from zero
        {"-12.345", 0, 1, "-12.35", 0},   //
        {"12.344", 0, 1, "12.34", 0},     //
        {"1234.5", 0, 0, "1235", 0},      // lire to the unit
        {"1234.49", 0, 0, "1234", 0},     //
        {"99.50", 1, 1, "100", 0},        // whole euro
        {"-99.50", 1, 1, "-100", 0},      //
        {"99.49", 1, 1, "99", 0},         //
        {"1500.5", 1, 0, "1501", 0},      // lire to the unit
        {"12.345", 12, 1, "12.35", 0},    // the pay items' contribution bases: as amounts
        {"1234.50", 2, 1, "1235", 0},     // net pay: to the nearest euro
        {"1234.49", 2, 1, "1234", 0},     //
        {"1234.01", 3, 1, "1235", 0},     // up to the euro
        {"1234.01", 4, 1, "1234.50", 0},  // up to the half euro
        {"1234.51", 4, 1, "1235", 0},     //
        {"2500", 2, 0, "3000", 0},        // lire: to the thousand
        {"2001", 3, 0, "3000", 0},        // up to the thousand
        {"2001", 4, 0, "2500", 0},        // up to five hundred
        {"12.345", 5, 1, "12.345", -1},   // another mode leaves the amount alone
        {"12.345", -1, 1, "12.345", -1},  //
    };
    for (const Caso& c : casi) {
        char importo[7];
        dec(c.importo).salva(importo, 7);
        EXPECT_EQ(s4::fnArrotondLire_EuroW32(importo, c.modo, c.flagEuro), c.esito)
            << c.importo << " mode " << c.modo << " euro " << c.flagEuro;
        EXPECT_EQ(Dec::carica(importo, 7), dec(c.atteso))
            << c.importo << " mode " << c.modo << " euro " << c.flagEuro;
    }
    EXPECT_EQ(s4::fnArrotondLire_EuroW32(nullptr, 0, 1), -1);
}

TEST(ArrotondamentoValuta, TroncaDecimali) {
    struct Caso {
        const char* importo;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"12.999", 2, "12.99"},  {"-12.999", 2, "-12.99"},  {"12.999", 0, "12"},
        {"1.23456", 3, "1.234"}, {"1.23456", 6, "1.23456"},  // refused: unchanged
    };
    for (const Caso& c : casi) {
        char importo[7];
        dec(c.importo).salva(importo, 7);
        s4::sbNewTroncaDecimaliW32(importo, c.decimali);
        EXPECT_EQ(Dec::carica(importo, 7), dec(c.atteso)) << c.importo << " " << c.decimali;
    }
}

class TabelleCondivise : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* nome : {"inps", "tabco", "causa"})
            ASSERT_GT(base::MCopy((std::string("/usr/pag/base/idx/") + nome + ".*").c_str(),
                                  "/usr/pag/base"),
                      0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                               kal::testing::CostruttoreRecord("inps")
                                                   .testo("IN_TIPO", "A")
                                                   .intero("IN_DITTA", 3)
                                                   .intero("IN_NUMERO", 2)
                                                   .testo("IN_CODICE", "1234567890")
                                                   .dati()),
                  0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                               kal::testing::CostruttoreRecord("tabco")
                                                   .testo("TC_TIPO", "4")
                                                   .testo("TC_CONTRATTO", "AB")
                                                   .testo("TC_LIVELLO", "M")
                                                   .decimale("TC_IMPORTO", "100")
                                                   .decimale("TC_ORE_GIORNALIERE", "8")
                                                   .dati()),
                  0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                               kal::testing::CostruttoreRecord("causa")
                                                   .testo("CA_TIPO", " ")
                                                   .intero("CA_CODICE", 501)
                                                   .testo("CA_CLASSE", "INDISP")
                                                   .dati()),
                  0);
    }
    void TearDown() override { s4::fnSettaGestioneEuro_LireW32(1, 2024, nullptr); }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(TabelleCondivise, LetturaPerChiaveEConversione) {
    std::vector<char> r(2048, 0);
    // Position table: the company is the second key, the number the first.
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(2, 3, 65, "/usr/pag/base/inps", r.data(), 1), 1);
    EXPECT_EQ(pds::testo(r.data(), pds::inps::IN_CODICE), "1234567890");
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(3, 2, 'A', "/usr/pag/base/inps", r.data(), 1), 0);
    // Pay items: one number after the blank kind.
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(501, 0, 32, "/usr/pag/base/causa", r.data(), 1), 1);
    EXPECT_EQ(pds::testo(r.data(), pds::causa::CA_CLASSE), "INDISP");
    // Contract table: the caller writes contract and level; amounts follow the currency.
    struct Caso {
        int anno, conversione;
        const char* importo;
    } casi[] = {{2024, 1, "100"}, {2001, 1, "193627"}, {2001, 0, "100"}};
    for (const Caso& c : casi) {
        s4::fnSettaGestioneEuro_LireW32(1, c.anno, nullptr);
        std::vector<char> contratto(2048, 0);
        pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "AB");
        pds::setTesto(contratto.data(), pds::tabco::TC_LIVELLO, "M");
        ASSERT_EQ(s4::LeggiArchivioLire_Euro(0, 0, '4', "/usr/pag/base/tabco", contratto.data(),
                                             c.conversione),
                  1)
            << c.anno;
        EXPECT_EQ(pds::dec(contratto.data(), pds::tabco::TC_IMPORTO), dec(c.importo)) << c.anno;
        EXPECT_EQ(pds::dec(contratto.data(), pds::tabco::TC_ORE_GIORNALIERE), dec("8"))
            << "hours stay";
    }
}

// A contract table of before 2002 registrato shorter than its layout: the record is handed over as
// far as it is registrato, and an amount the registrato record cannot hold is not converted to lire
// (written past the registrato image, it would fall outside the read).
TEST_F(TabelleCondivise, TabellaCortaInLire) {
    radice_.cartellaDati("/usr/pag/vecchia");
    // The record stops inside the amount, before the hours that follow it.
    const int corta = pds::tabco::TC_IMPORTO.fine() - pds::tabco::TC_IMPORTO.lunghezza / 2;
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = pds::parteChiave(pds::tabco::TC_TIPO);
    chiave.parti[1] = pds::parteChiave(pds::tabco::TC_CONTRATTO);
    chiave.parti[2] = pds::parteChiave(pds::tabco::TC_LIVELLO);
    ASSERT_EQ(isam::ais_build("/usr/pag/vecchia/tabco", corta, 0, &chiave, 1, 0), 0);
    std::vector<char> registrato(static_cast<std::size_t>(corta), 0);
    pds::setTesto(registrato.data(), pds::tabco::TC_TIPO, "4");
    pds::setTesto(registrato.data(), pds::tabco::TC_CONTRATTO, "AB");
    pds::setTesto(registrato.data(), pds::tabco::TC_LIVELLO, "M");
    std::fill(pds::posto(registrato.data(), pds::tabco::TC_IMPORTO), registrato.data() + corta, '\x11');
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/vecchia/tabco", std::string(registrato.begin(), registrato.end())), 0);
    s4::fnSettaGestioneEuro_LireW32(1, 2001, nullptr);
    std::vector<char> r(2048, '\x7f');
    pds::setTesto(r.data(), pds::tabco::TC_CONTRATTO, "AB");
    pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, "M");
    ASSERT_EQ(s4::LeggiArchivioLire_Euro(0, 0, '4', "/usr/pag/vecchia/tabco", r.data(), 1), 1);
    EXPECT_TRUE(std::equal(registrato.begin(), registrato.end(), r.begin())) << "as registrato, unconverted";
    EXPECT_TRUE(std::all_of(r.begin() + corta, r.end(), [](char c) { return c == '\x7f'; }))
        << "nothing past the registrato record";
}

// A look-up that finds nothing leaves the caller's record byte for byte as it was, whatever key
// form the table has; the next look-up, found, fills it whatever it held.
TEST_F(TabelleCondivise, NonTrovatoLasciaIlRecord) {
    struct Caso {
        const char* tabella;
        int chiave, chiave2, tipo;
        const char* contratto;  // the caller's key of a table keyed by texts
        const pds::Campo& campo;
        const char* atteso;
        std::ptrdiff_t lunghezza;
    } casi[] = {
        {"/usr/pag/base/inps", 2, 3, 'A', nullptr, pds::inps::IN_CODICE, "1234567890", 512},
        {"/usr/pag/base/causa", 501, 0, ' ', nullptr, pds::causa::CA_CLASSE, "INDISP", 2048},
        {"/usr/pag/base/tabco", 0, 0, '4', "AB", pds::tabco::TC_CONTRATTO, "AB", 2048},
    };
    for (const Caso& c : casi) {
        std::vector<char> r(2048);
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<char>('a' + i % 26);
        if (c.contratto != nullptr) {
            pds::setTesto(r.data(), pds::tabco::TC_CONTRATTO, "ZZ");
            pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, "M");
        }
        const std::vector<char> prima = r;
        EXPECT_EQ(
            s4::LeggiArchivioLire_Euro(c.chiave + 1, c.chiave2, c.tipo, c.tabella, r.data(), 1), 0)
            << c.tabella;
        EXPECT_EQ(r, prima) << c.tabella;
        if (c.contratto != nullptr) pds::setTesto(r.data(), pds::tabco::TC_CONTRATTO, c.contratto);
        ASSERT_EQ(s4::LeggiArchivioLire_Euro(c.chiave, c.chiave2, c.tipo, c.tabella, r.data(), 1),
                  1)
            << c.tabella;
        EXPECT_EQ(pds::testo(r.data(), c.campo), c.atteso) << c.tabella;
        // Past the table's own length the caller's bytes stay.
        EXPECT_TRUE(std::equal(r.begin() + c.lunghezza, r.end(), prima.begin() + c.lunghezza))
            << c.tabella;
    }
}

// Each path reads with the layout of the table it names, whichever tables were read before it
// and however many: the same table under other spellings of its path, tables of other layouts
// and names outside the catalogue, in turn, more of them than a payslip reads.
TEST_F(TabelleCondivise, OgniPercorsoColTracciatoDellaSuaTabella) {
    struct Caso {
        const char* tabella;
        int chiave, chiave2, tipo;
        int esito;
        const pds::Campo* campo;
        const char* atteso;
    } casi[] = {
        {"/usr/pag/base/inps", 2, 3, 'A', 1, &pds::inps::IN_CODICE, "1234567890"},
        {"/usr/pag/base/causa", 501, 0, ' ', 1, &pds::causa::CA_CLASSE, "INDISP"},
        {"/usr/pag/base/nonce", 1, 0, 'A', -1, nullptr, nullptr},
        {"/USR/PAG/BASE/INPS", 2, 3, 'A', 1, &pds::inps::IN_CODICE, "1234567890"},
        {"/usr/pag/base/tabqu", 1, 0, '2', -1, nullptr, nullptr},
        {"\\usr\\pag\\base\\causa", 501, 0, ' ', 1, &pds::causa::CA_CLASSE, "INDISP"},
        {"/usr/pag/base/inps", 3, 2, 'A', 0, nullptr, nullptr},
        {"/usr/pag/base/altra", 1, 0, 'A', -1, nullptr, nullptr},
        {"/USR/PAG/BASE/CAUSA", 502, 0, ' ', 0, nullptr, nullptr},
        {"\\usr\\pag\\base\\inps", 2, 3, 'A', 1, &pds::inps::IN_CODICE, "1234567890"},
    };
    for (int giro = 0; giro < 3; ++giro)
        for (const Caso& c : casi) {
            std::vector<char> r(2048, 0);
            ASSERT_EQ(
                s4::LeggiArchivioLire_Euro(c.chiave, c.chiave2, c.tipo, c.tabella, r.data(), 1),
                c.esito)
                << c.tabella << " round " << giro;
            if (c.campo != nullptr) {
                EXPECT_EQ(pds::testo(r.data(), *c.campo), c.atteso) << c.tabella;
            }
        }
}

// Within a payslip's reads a table record is asked of the record manager once; a change of the
// table by the process, by whatever route (undone by a rollback too), is seen by the next read.
TEST_F(TabelleCondivise, LettureDellaBustaVedonoOgniModifica) {
    // The amount of contract AB at `livello`: the reader's answer, and the amount when found.
    const auto importo = [](const char* livello, Dec& valore) {
        std::vector<char> r(2048, 0);
        pds::setTesto(r.data(), pds::tabco::TC_CONTRATTO, "AB");
        pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, livello);
        const int rc = s4::LeggiArchivioLire_Euro(0, 0, '4', "/usr/pag/base/tabco", r.data(), 1);
        valore = rc == 1 ? pds::dec(r.data(), pds::tabco::TC_IMPORTO) : Dec{};
        return rc;
    };
    // Rewrites the amount of level M straight in the record manager.
    const auto riscrivi = [](const char* nuovo) {
        isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
        ASSERT_TRUE(tabco);
        std::vector<char> r(static_cast<std::size_t>(tabco.lunghezzaRecord()), 0);
        pds::setTesto(r.data(), pds::tabco::TC_TIPO, "4");
        pds::setTesto(r.data(), pds::tabco::TC_CONTRATTO, "AB");
        pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, "M");
        ASSERT_EQ(tabco.leggiEsatto(r), 0);
        pds::setDec(r.data(), pds::tabco::TC_IMPORTO, dec(nuovo));
        ASSERT_EQ(tabco.riscrivi(r), 0);
    };
    Dec v;
    {
        const labor::AmbitoLettureBusta ambito;
        EXPECT_EQ(importo("M", v), 1);
        EXPECT_EQ(v, dec("100"));
        long letture = isam::lettureArchivi();
        EXPECT_EQ(importo("M", v), 1);
        EXPECT_EQ(v, dec("100"));
        // Another level is another question: not there, and that answer kept too.
        EXPECT_EQ(importo("N", v), 0);
        EXPECT_EQ(importo("N", v), 0);
        EXPECT_EQ(isam::lettureArchivi(), letture + 1) << "read again within the payslip";
        riscrivi("120");
        EXPECT_EQ(importo("M", v), 1);
        EXPECT_EQ(v, dec("120"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                               kal::testing::CostruttoreRecord("tabco")
                                                   .testo("TC_TIPO", "4")
                                                   .testo("TC_CONTRATTO", "AB")
                                                   .testo("TC_LIVELLO", "N")
                                                   .decimale("TC_IMPORTO", "90")
                                                   .dati()),
                  0);
        EXPECT_EQ(importo("N", v), 1);
        EXPECT_EQ(v, dec("90"));
        // A change held in a scope of changes and then dropped: the table is back as it was.
        {
            isam::AmbitoModifica modifica({"/usr/pag/base"});
            ASSERT_TRUE(modifica.proprio());
            riscrivi("150");
            EXPECT_EQ(importo("M", v), 1);
            EXPECT_EQ(v, dec("150"));
            modifica.annulla();
            EXPECT_EQ(importo("M", v), 1);
            EXPECT_EQ(v, dec("120"));
        }
        letture = isam::lettureArchivi();
        EXPECT_EQ(importo("M", v), 1);
        EXPECT_EQ(isam::lettureArchivi(), letture);
    }
    // Outside a payslip's reads every read reaches the record manager.
    const long letture = isam::lettureArchivi();
    EXPECT_EQ(importo("M", v), 1);
    EXPECT_EQ(importo("M", v), 1);
    EXPECT_EQ(isam::lettureArchivi(), letture + 2);
}

TEST_F(TabelleCondivise, Errori) {
    std::vector<char> r(2048, 0);
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(1, 0, 'A', "/usr/pag/base/nonce", r.data(), 1), -1);
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(1, 0, '2', "/usr/pag/base/tabqu", r.data(), 1), -1)
        << "catalogued, but the table is missing";
    EXPECT_EQ(isam::get_iserrno(), isam::ENOENT_ARCHIVIO);
    EXPECT_EQ(s4::LeggiArchivioLire_Euro(1, 0, 'A', "/usr/pag/base/inps", nullptr, 1), -1);
}

}  // namespace

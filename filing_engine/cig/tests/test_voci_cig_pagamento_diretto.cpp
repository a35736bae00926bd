// The company items of a CIG event paid directly: the credit with its authorisation, the special
// and new-system codes linked into tele_cig, the old system's informative and recovery items,
// and the events that are not for this declaration.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/voci_cig_pagamento_diretto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

constexpr int QUALIFICA = 5;

class VociCigPagamentoDiretto : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("tele_cig", "/usr/lav/0001/tele_cig");
        for (const char* a : {"codm10", "tabe", "tabqu", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // The credits in the company section, the linked codes in the CIG section archive.
        for (const char* c : {"L039", "L040", "G941", "G942", "R266", "R258", "D302"})
            codice(c, c[0] == 'L' ? 16 : 5);
        for (const char* c : {"L038", "L091"})
            codice(c, 17);

        std::string tabe(2048, ' ');
        tabe[0] = '6';
        core::salvaInt16(tabe.data() + 1, 1);
        tabe.replace(258, 4, "R258");
        tabe.replace(80, 7, dec7("5"));
        tabe.replace(266, 4, "R266");
        tabe.replace(302, 4, "D302");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
        std::string contratto(2048, ' ');
        contratto[0] = '1';
        contratto.replace(1, 3, "AB1");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        std::string qualifica(2048, '\0');
        qualifica[0] = '2';
        core::salvaInt16(qualifica.data() + 1, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, prova::AZIENDA);
        azienda_.replace(476, 7, dec7("10"));
        dipendente_.assign(2048, ' ');
        dipendente_.replace(198, 3, "AB1");
        busta_.assign(2048, '\0');
        busta_[0] = 'B';
        core::salvaInt16(busta_.data() + 1, 2017);
        core::salvaInt16(busta_.data() + 3, 3);
        core::salvaInt16(busta_.data() + 5, 4);
        busta_[7] = 'B';
        core::salvaInt16(busta_.data() + 1747, QUALIFICA);
        nuovoConguaglio_.assign(2048, '\0');
        parametri_ = prova::parametri(2017, 4);
        mtele_ = prova::recordTele("mtele", "DC", 2017, 4, "1234567890", "RSSMRA80A01H501U");
        statoCalcolo().avvisoAliquotaCigStraordinaria = true;
    }

    static void codice(const char* c, int sezione) {
        std::string r(512, ' ');
        r.replace(0, 4, c);
        r[131] = r[133] = r[134] = 'X';
        core::salvaInt16(r.data() + 191, static_cast<int16_t>(sezione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << c;
    }

    // An authorised event of `tipo`, paid directly in April 2017.
    static std::string evento(int tipo) {
        std::string ev(2048, ' ');
        core::salvaInt16(ev.data() + 8, static_cast<int16_t>(tipo));
        ev[10] = 'S';
        ev.replace(41, 15, "AUT000000000123");
        core::salvaInt16(ev.data() + 230, 4);
        core::salvaInt16(ev.data() + 232, 2017);
        core::salvaInt16(ev.data() + 234, 0);
        ev[264] = 'S';
        return ev;
    }
    static std::string causale(const char* classe) {
        std::string c(2048, ' ');
        c.replace(133, 6, classe);
        return c;
    }

    int posta(const std::string& ev, const char* classe, const char* importo = "100") {
        const std::string a = dec7(importo), b = dec7("0"), c = causale(classe);
        return fnVociCigPagamentoDiretto(parametri_.data(), mtele_.data(), azienda_.data(),
                                         dipendente_.data(), busta_.data(), nuovoConguaglio_.data(),
                                         a.data(), b.data(), c.data(), ev.data(), busta_.data());
    }

    // Company items: "code amount" of tele_da, and "code/link" of tele_cig.
    static std::map<std::string, std::string> teleDA() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            for (const char* c : {"L039", "L040", "G941", "G942", "R266", "R258", "D302"}) {
                const auto p = r.find(c);
                if (p != std::string::npos) voci[c] = Dec::carica(r.data() + p + 4, 7).testo(2);
            }
        }
        return voci;
    }
    static std::map<std::string, int> teleCig() {
        std::map<std::string, int> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            for (const char* c : {"L038", "L091"})
                if (r.find(c) != std::string::npos) voci[c] = core::caricaInt16(r.data() + 16);
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, busta_, nuovoConguaglio_, parametri_, mtele_;
};

TEST_F(VociCigPagamentoDiretto, StraordinariaDiTipoSpecialeLegataInTeleCig) {
    std::string ev = evento(2);
    ev.replace(659, 2, "53");
    EXPECT_EQ(posta(ev, "CIGST1"), 1);
    const auto da = teleDA();
    ASSERT_TRUE(da.count("L040")) << "credit missing";
    EXPECT_EQ(da.at("L040"), "0.00");
    EXPECT_EQ(da.at("R266"), "10.00");  // the recovery at the company's rate of 10 %
    EXPECT_FALSE(da.count("G942"));     // an authorised event has no informative item
    const auto cig = teleCig();
    ASSERT_TRUE(cig.count("L091"));
    EXPECT_GT(cig.at("L091"), 0);  // under the link of the credit
}

TEST_F(VociCigPagamentoDiretto, NuovoSistemaSoloCreditoECodiceDelSistema) {
    std::string ev = evento(1);
    ev[265] = 'X';
    EXPECT_EQ(posta(ev, "CIGOR"), 1);
    const auto da = teleDA();
    EXPECT_FALSE(da.count("G941"));
    EXPECT_FALSE(da.count("R258"));
    EXPECT_TRUE(teleCig().count("L038"));
}

TEST_F(VociCigPagamentoDiretto, VecchioSistemaNonAutorizzatoInformativaSenzaRecupero) {
    std::string ev = evento(1);
    ev[264] = ' ';
    EXPECT_EQ(posta(ev, "CIGOR"), 1);
    const auto da = teleDA();
    EXPECT_EQ(da.at("G941"), "100.00");
    EXPECT_FALSE(da.count("R258"));
}

TEST_F(VociCigPagamentoDiretto, EventiNonDiQuestaDenuncia) {
    std::string altroMese = evento(1);
    core::salvaInt16(altroMese.data() + 230, 5);
    EXPECT_EQ(posta(altroMese, "CIGOR"), 0);
    std::string senzaAutorizzazione = evento(1);
    senzaAutorizzazione.replace(41, 15, std::string(15, ' '));
    EXPECT_EQ(posta(senzaAutorizzazione, "CIGOR"), 0);
    // In derogation beyond the third extension: for this declaration, but nothing to post.
    std::string deroga = evento(5);
    core::salvaInt16(deroga.data() + 234, 4);
    EXPECT_EQ(posta(deroga, "CIGDE"), 1);
    EXPECT_TRUE(teleDA().empty());
    EXPECT_TRUE(teleCig().empty());
}

}  // namespace
}  // namespace kal::filing

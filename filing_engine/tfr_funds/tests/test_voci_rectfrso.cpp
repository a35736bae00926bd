// The TFR recoveries of a solidarity-contract worker without a payslip of the month: posted
// straight from rectfrso under the solidarity table's codes, or listed when a code is missing.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"
#include "filing_engine/tfr_funds/voci_rectfrso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

constexpr int DIPENDENTE = 7;

class VociRectfrso : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
        for (const char* codice : {"PF10", "PF20"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r.replace(131, 4, "X XX");
            core::salvaInt16(r.data() + 191, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        std::string p(512, ' ');
        p[0] = 'A';
        core::salvaInt16(p.data() + 1, prova::AZIENDA);
        core::salvaInt16(p.data() + 3, 1);
        p.replace(35, 10, "1234567890");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        tabella(12, "PF10", "PF20");
        tabella(13, "    ", "PF20");
        ASSERT_EQ(sbCreaListaTabelleSolidarieta(), 0);
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente_.data() + 233, 4);
        core::salvaInt16(dipendente_.data() + 235, 5);
        core::salvaInt16(dipendente_.data() + 1399, 1);
        // The person in work before the step: other integers, given back after it.
        core::salvaInt16(par_.data() + 109, 99);
        core::salvaInt16(par_.data() + 11, 98);
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    static void tabella(int numero, const char* ante, const char* post) {
        std::string t(2048, ' ');
        t[0] = 'S';
        core::salvaInt16(t.data() + 1, static_cast<int16_t>(numero));
        t.replace(36, 4, ante);
        t.replace(113, 4, post);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    }
    static void recupero(int n, int posizione, const char* importo, char quota, int tabella) {
        std::string r(512, ' ');
        r[0] = 'A';
        for (int k = 1; k <= 11; k += 2)
            core::salvaInt16(r.data() + k, 0);
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(n));
        core::salvaInt16(r.data() + 9, DIPENDENTE);
        core::salvaInt16(r.data() + 83, 2024);
        core::salvaInt16(r.data() + 85, 3);
        r.replace(87, 7, prova::dec7(importo));
        r[274] = quota;
        core::salvaInt16(r.data() + 294, static_cast<int16_t>(posizione));
        core::salvaInt16(r.data() + 298, static_cast<int16_t>(tabella));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rectfrso", r), 0);
    }
    void elabora() {
        sbVociRectfrso(par_.data(), mtele_.data(), nullptr, dipendente_.data(), busta_.data(),
                       nullptr, &flag_);
    }
    // The amount posted for the worker under `codice`, "" when none.
    std::string postato(const char* codice) {
        std::string p = par_;
        std::memcpy(p.data() + 109, dipendente_.data() + 2, 2);
        std::memcpy(p.data() + 11, dipendente_.data() + 233, 2);
        std::memcpy(p.data() + 13, dipendente_.data() + 235, 2);
        std::memcpy(p.data() + 15, dipendente_.data() + 1399, 2);
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), p.data(), mtele_.data());
        std::memcpy(v->Codice, codice, 4);
        if (fnLeggiVoceDM10Archivio(v.get()) != 1) return "";
        sbCopiaImportoRecordSezione(v.get());
        return Dec::carica(v->Importo, 7).testo(2);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string par_ = prova::parametri(2024, 3);
    std::string mtele_ =
        prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
    std::string dipendente_ = std::string(2048, ' ');
    std::string busta_ = std::string(2048, ' ');
    int flag_ = 0;
};

TEST_F(VociRectfrso, PostaLeDueQuoteConICodiciDellaTabella) {
    recupero(1, 1, "100.00", ' ', 12);
    recupero(2, 1, "25.00", 'X', 12);
    recupero(3, 1, "5.00", 'X', 12);
    recupero(4, 2, "1000.00", ' ', 12);  // another position
    elabora();
    EXPECT_EQ(postato("PF10"), "100.00");
    EXPECT_EQ(postato("PF20"), "30.00");
    EXPECT_EQ(flag_, FLAG_VOCI_RECTFRSO);
    EXPECT_EQ(core::caricaInt16(par_.data() + 109), 99);
    EXPECT_EQ(core::caricaInt16(par_.data() + 11), 98);
    EXPECT_TRUE(prova::tutti(env::KalGetEnv32("HOME") + "/cosoltmp").empty());
}

TEST_F(VociRectfrso, SenzaCodiceLaTabellaVaNellElenco) {
    recupero(1, 1, "40.00", ' ', 13);
    elabora();
    EXPECT_EQ(postato("PF10"), "");
    EXPECT_EQ(flag_, 0);
    const auto elenco = prova::tutti(env::KalGetEnv32("HOME") + "/cosoltmp");
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(core::caricaInt16(elenco[0].data() + LT_AZIENDA), prova::AZIENDA);
    EXPECT_EQ(core::caricaInt16(elenco[0].data() + LT_TABELLA), 13);
    EXPECT_EQ(core::caricaInt16(elenco[0].data() + LT_DIPENDENTE), DIPENDENTE);
}

TEST_F(VociRectfrso, PosizioneSconosciutaNienteDaPostare) {
    recupero(1, 1, "40.00", ' ', 12);
    mtele_.replace(6, 10, "0000000000");
    elabora();
    EXPECT_EQ(flag_, 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(VociRectfrso, ArchivioMancanteSegnalato) {
    for (const char* estensione : {".dat", ".idx"})
        std::remove((env::percorsoReale("/usr/pag/0001/rectfrso") + estensione).c_str());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/rectfrso");
    elabora();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(flag_, 0);
}

}  // namespace
}  // namespace kal::filing

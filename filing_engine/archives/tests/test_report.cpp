#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Righe = std::vector<std::string>;

std::string intestazione(int azienda, const std::string& nome) {
    return "\n\nAZIENDA : 000" + std::to_string(azienda) + "  " + nome +
           std::string(66 - nome.size(), ' ');
}

class Report : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/base");
        radice_.cartellaDati("/usr/base");
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::aggiungiAzienda(2, "BETA SPA", "");
    }
    void TearDown() override { fnChiudiReport(); }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
};

TEST_F(Report, IntestazioneNumerazioneESeparatori) {
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    fnScriviRigaReport(1, "primo", 1);
    fnScriviRigaReport(1, "seguito", 0);
    fnScriviRigaReport(1, "secondo", 1);
    fnScriviRigaReport(2, "terzo", 1);
    EXPECT_EQ(registro_.righe(),
              (Righe{intestazione(1, "ALFA SRL"), "   1    :  primo", "        :  seguito", "",
                     "   2    :  secondo", "", intestazione(2, "BETA SPA"), "   3    :  terzo"}));
    EXPECT_EQ(fnChiudiReport(), 4);
}

TEST_F(Report, ContinuazioneInUnReportNuovoNonDuplicaIlNumero) {
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    fnScriviRigaReport(1, "continua", 0);
    fnScriviRigaReport(1, "nuovo", 1);
    EXPECT_EQ(registro_.righe(),
              (Righe{intestazione(1, "ALFA SRL"), "   1    :  continua", "", "   2    :  nuovo"}));
}

TEST_F(Report, LaNumerazioneProsegueTraDueRun) {
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    fnScriviRigaReport(1, "primo", 1);
    const int contatore = fnChiudiReport();
    fnScriviRigaReport(1, "fuori da un run", 1);  // no callback: nothing
    sbAvviaReport(&kal::testing::RegistroReport::callback, contatore);
    fnScriviRigaReport(1, "secondo", 1);
    // The second run writes the heading again and continues the numbers.
    EXPECT_EQ(registro_.righe(), (Righe{intestazione(1, "ALFA SRL"), "   1    :  primo", "",
                                        intestazione(1, "ALFA SRL"), "   2    :  secondo"}));
    EXPECT_EQ(fnChiudiReport(), 3);
}

TEST_F(Report, AziendaSenzaRecordHaIntestazioneConNomeVuoto) {
    prompt_.atteso(base::GenereMessaggio::Errore, "Azienda <3> non presente");
    sbAvviaReport(&kal::testing::RegistroReport::callback, 4);
    fnScriviRigaReport(3, "testo", 1);
    EXPECT_EQ(registro_.righe(),
              (Righe{"", "\n\nAZIENDA : 0003  " + std::string(66, ' '), "   4    :  testo"}));
}

TEST_F(Report, MessaggioGiustificatoA68Caratteri) {
    // Words of 7 characters: 8 fit in a line (63 characters), padded to 68.
    std::string testo;
    for (int i = 0; i < 20; ++i)
        testo += (i ? " " : "") + std::string("abcdef") + char('a' + i);
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    fnScriviMessaggioReport(1, testo.c_str());
    auto parole = [&](int da, int n) {
        std::vector<std::string> p;
        for (int i = da; i < da + n; ++i)
            p.push_back(std::string("abcdef") + char('a' + i));
        return p;
    };
    auto unisci = [](const std::vector<std::string>& p, const std::vector<int>& spazi) {
        std::string r = p[0];
        for (std::size_t i = 1; i < p.size(); ++i)
            r += std::string(spazi[i - 1], ' ') + p[i];
        return r;
    };
    const std::string riga1 = unisci(parole(0, 8), {2, 2, 2, 2, 2, 1, 1});  // from the left
    const std::string riga2 = unisci(parole(8, 8), {1, 1, 2, 2, 2, 2, 2});  // from the right
    const std::string riga3 = unisci(parole(16, 4), {1, 1, 1});             // last: as it is
    ASSERT_EQ(riga1.size(), 68u);
    EXPECT_EQ(registro_.righe(), (Righe{intestazione(1, "ALFA SRL"), "   1    :  " + riga1,
                                        "        :  " + riga2, "        :  " + riga3}));
}

TEST_F(Report, MessaggioConAcapoEParolaLunga) {
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    fnScriviMessaggioReport(1, "uno due\ntre");
    const std::string lunga(200, 'x');
    fnScriviMessaggioReport(1, ("breve " + lunga).c_str());
    EXPECT_EQ(registro_.righe(),
              (Righe{intestazione(1, "ALFA SRL"), "   1    :  uno due", "        :  tre", "",
                     "   2    :  breve", "        :  " + std::string(127, 'x'),
                     "        :  " + std::string(73, 'x')}));
}

TEST_F(Report, SenzaCallbackNienteENessunNumero) {
    fnScriviRigaReport(1, "perso", 1);
    fnScriviMessaggioReport(1, "perso anche questo");
    EXPECT_TRUE(registro_.righe().empty());
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    EXPECT_EQ(fnContatoreReport(), 0);
}

TEST(GiustificaRiga, Casi) {
    struct Caso {
        std::string riga;
        bool daDestra;
        std::string attesa;
    } casi[] = {
        {"breve riga", false, "breve riga"},
        {std::string(44, 'a').replace(20, 1, " "), false, std::string(44, 'a').replace(20, 1, " ")},
        {std::string(60, 'a'), false, std::string(60, 'a')},  // no gap: left as it is
        {std::string(30, 'a') + " " + std::string(29, 'b'), false,
         std::string(30, 'a') + std::string(9, ' ') + std::string(29, 'b')},
        {"aa bb " + std::string(60, 'c'), true, "aa  bb  " + std::string(60, 'c')},
    };
    for (Caso c : casi) {
        const std::string originale = c.riga;
        sbGiustificaRiga(c.riga, LARGHEZZA_RIGA_REPORT, c.daDestra);
        EXPECT_EQ(c.riga, c.attesa) << "line \"" << originale << "\"";
    }
}

}  // namespace
}  // namespace kal::filing

// Messages and web mode: only the exact setting switches web mode on; then every message is a
// time-stamped line on the standard output and every question answers 0 without waiting.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using base::GenereMessaggio;

class Web : public ::testing::Test {
  protected:
    void SetUp() override { unsetenv("KAL_KALWEBMODE"); }
    void impostaWeb(const char* valore) {
        env::ricaricaImpostazioni();
        if (valore != nullptr) env::impostaImpostazione("KALWEBMODE", valore);
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(Web, SoloIlValoreEsattoAttivaLaModalitaWeb) {
    struct Caso {
        const char* valore;  // null: setting absent
        int atteso;
    };
    const Caso casi[] = {
        {nullptr, 0},       {"", 0},       {"kalwebmode", 0},
        {"KALWEBMODEX", 0}, {"KALWEB", 0}, {"KALWEBMODE", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore != nullptr ? c.valore : "(assente)");
        impostaWeb(c.valore);
        EXPECT_EQ(fnModalitaWeb(), c.atteso);
    }
}

TEST_F(Web, LOraHaIMillesimiSuTreCifre) {
    using namespace std::chrono;
    const std::regex forma(R"(\d\d:\d\d:\d\d\.(\d\d\d))");
    struct Caso {
        int millesimi;
        const char* attesi;
    };
    const Caso casi[] = {{7, "007"}, {42, "042"}, {999, "999"}, {0, "000"}};
    for (const Caso& c : casi) {
        char buffer[32];
        const auto istante =
            system_clock::time_point(seconds(1700000000) + milliseconds(c.millesimi));
        std::string testo = fnFormattaOra(istante, buffer);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(testo, m, forma)) << testo;
        EXPECT_EQ(m[1].str(), c.attesi);
    }
}

// In web mode every routine writes the text as a line and answers 0; outside it the base
// library's boxes are used with the answer the user gives.
TEST_F(Web, IMessaggiInModalitaWebSonoRigheERispondono0) {
    impostaWeb("KALWEBMODE");
    testing::PromptScriptato prompt;  // nothing may reach a box
    ::testing::internal::CaptureStdout();
    sbErroreBusta(99, "Errore <2> in apertura archivio: buste");
    EXPECT_EQ(fnMessaggioBusta(0, 0, 0, 140, "Si vuole continuare al 100%s?"), 0);
    EXPECT_EQ(fnMessaggioDispBusta(0, 10, 17, 256, 0, "prima\nseconda"), 0);
    const std::string uscita = ::testing::internal::GetCapturedStdout();
    const std::regex righe(
        R"(\d\d:\d\d:\d\d\.\d\d\d Errore <2> in apertura archivio: buste
\d\d:\d\d:\d\d\.\d\d\d Si vuole continuare al 100%s\?
\d\d:\d\d:\d\d\.\d\d\d prima
seconda
)");
    EXPECT_TRUE(std::regex_match(uscita, righe)) << uscita;
}

TEST_F(Web, FuoriDallaModalitaWebDecideLUtente) {
    impostaWeb("kalwebmode");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "errore")
        .atteso(GenereMessaggio::Domanda, "domanda", 1)
        .atteso(GenereMessaggio::Avviso, "avviso");
    sbErroreBusta(99, "errore");
    EXPECT_EQ(fnMessaggioBusta(0, 0, 0, 140, "domanda"), 1);
    EXPECT_EQ(fnMessaggioDispBusta(0, 10, 17, 256, 0, "avviso"), 0);
}

// During an operation in web mode even the base library's own boxes become lines; the caller's
// message service is back afterwards.
TEST_F(Web, LOperazioneInModalitaWebNonAspettaFinestre) {
    impostaWeb("KALWEBMODE");
    testing::PromptScriptato prompt;
    {
        ::testing::internal::CaptureStdout();
        GuardiaModalitaWeb guardia;
        EXPECT_EQ(base::KalMessaggio(0, 0, 0, 140, "cancellare?"), 0);
        base::errdisp(99, "errore della libreria");
        const std::string uscita = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(uscita.find(" cancellare?\n"), std::string::npos) << uscita;
        EXPECT_NE(uscita.find(" errore della libreria\n"), std::string::npos) << uscita;
    }
    EXPECT_EQ(&base::servizioMessaggi(), &prompt);
    EXPECT_TRUE(prompt.mostrati().empty());
}

}  // namespace
}  // namespace kal::payslip

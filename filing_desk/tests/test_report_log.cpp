// The report-line sink of a computation run and the application logger.
#include <gtest/gtest.h>

#include "filing_desk/core/log_applicazione.hpp"
#include "filing_desk/core/report_calcolo.hpp"
#include "filing_desk/tests/motore_finto.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

TEST(RigaReport, OgniRigaDelMotoreDiventaUnaRigaDelReport) {
    testing::RadiceTemporanea radice;
    prova::MotoreFinto motore;
    auto scrittore = std::make_unique<ui::ScrittoreReport>();
    ASSERT_EQ(scrittore->Apri(NOME_REPORT_CALCOLO), 0);
    const std::string percorso = scrittore->percorso();
    sbImpostaScrittoreReportCorrente(std::move(scrittore));
    // The engine's buffer is longer than the line: only `lunghezza` bytes belong to it.
    const char bufferMotore[] = "Azienda 0001 ROSSI\xE0xxxx";
    sbRigaReportCallback(bufferMotore, 19);
    sbRigaReportCallback(bufferMotore, 0);
    sbRigaReportCallback("   1) avviso", 12);
    sbImpostaScrittoreReportCorrente(nullptr);
    EXPECT_EQ(fnScrittoreReportCorrente(), nullptr);
    EXPECT_EQ(prova::contenutoFile(percorso),
              "Azienda 0001 ROSSI\xC3\xA0\r\n\r\n   1) avviso\r\n");
}

TEST(RigaReport, SenzaReportInCorsoLaRigaVaPersaSenzaDanni) {
    testing::RadiceTemporanea radice;
    sbImpostaScrittoreReportCorrente(nullptr);
    sbRigaReportCallback("riga", 4);
    SUCCEED();
}

TEST(RigaReport, OgniEsecuzioneRiapreIlReport) {
    testing::RadiceTemporanea radice;
    std::string percorso;
    for (const char* riga : {"prima", "seconda"}) {
        auto scrittore = std::make_unique<ui::ScrittoreReport>();
        scrittore->Apri(NOME_REPORT_CALCOLO);
        percorso = scrittore->percorso();
        sbImpostaScrittoreReportCorrente(std::move(scrittore));
        sbRigaReportCallback(riga, static_cast<int>(std::string(riga).size()));
        sbImpostaScrittoreReportCorrente(nullptr);
    }
    EXPECT_EQ(prova::contenutoFile(percorso), "seconda\r\n");
}

TEST(LogApplicazione, UnSoloLoggerCondivisoSulLogPag) {
    testing::RadiceTemporanea radice;
    sbRilasciaLogApplicazione();
    LogProcedura& log = fnLogApplicazione();
    EXPECT_EQ(&log, &fnLogApplicazione());
    EXPECT_EQ(log.area(), "Pag");
    sbTraccia("cLavMenTe", "Show", " - IN");
    sbTraccia("cLavMenTe", "Show", " - OUT");
    EXPECT_EQ(log.tracce(),
              (std::vector<std::string>{"cLavMenTe.Show - IN", "cLavMenTe.Show - OUT"}));
    const std::string percorso = log.percorso();
    EXPECT_NE(percorso.find("log_Pag.log"), std::string::npos);
    const std::string testo = prova::contenutoFile(percorso);
    EXPECT_NE(testo.find("[Pag] KalFilingDesk cLavMenTe.Show - IN\r\n"), std::string::npos);

    // Released, the next trace starts a new logger, and the file keeps the earlier traces.
    sbRilasciaLogApplicazione();
    sbTraccia("cLavMenTe", "Class_Initialize", " - IN");
    EXPECT_EQ(fnLogApplicazione().tracce(),
              std::vector<std::string>{"cLavMenTe.Class_Initialize - IN"});
    EXPECT_NE(prova::contenutoFile(percorso).find("cLavMenTe.Show - OUT"), std::string::npos);
    sbRilasciaLogApplicazione();
}

}  // namespace
}  // namespace kal::desk

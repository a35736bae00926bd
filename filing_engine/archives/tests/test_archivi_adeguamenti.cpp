// Adaptations of older declaration data and the CED sender check before a company is computed.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/adeguamento_tele_rv.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;

class Adeguamenti : public ::testing::Test {
  protected:
    Adeguamenti() {
        radice.cartellaDati("/usr/lav/0001");
        base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
        std::string ditta(2048, '\0');
        pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
        ditta[0] = 'A';
        core::salvaInt16(ditta.data() + 1, AZIENDA);
        ditta.replace(19, 11, "ROSSI S.R.L");
        core::salvaInt16(ditta.data() + 293, 7);
        kal::testing::aggiungiRecord("/usr/lav/base/lavditte", ditta);
    }
    std::string ced(int anno, int mese, int codice, int tipo) {
        std::string r(2048, '\0');
        pds::recordVuoto(*pds::trovaTracciato("ced"), r.data());
        r.replace(0, 4, "ced ");
        core::salvaInt16(r.data() + 4, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 6, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 131, static_cast<int16_t>(codice));
        core::salvaInt16(r.data() + 372, static_cast<int16_t>(tipo));
        return r;
    }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(Adeguamenti, DatiMittenteMancantiOSenzaTipo) {
    base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base");
    const std::string p = parametri(2024, 5);
    prompt.atteso(GenereMessaggio::Errore,
                  "Azienda [0001] [ROSSI S.R.L                        ]\nnon \xE8 presente la "
                  "tabella dati mittente cod.7.");
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 1);
    // Noted in the run log: nothing is shown.
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 1), 1);
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 7, 0));
    prompt.atteso(GenereMessaggio::Errore,
                  "il campo Tipo all'interno della tabella dati mittente cod.7.");
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 1);
}

TEST_F(Adeguamenti, IDatiMittenteSonoCopiatiNelPeriodo) {
    base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base");
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 7, 2));
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 0);
    const auto record = tutti("/usr/lav/base/ced");
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(core::caricaInt16(record[1].data() + 4), 2024);
    EXPECT_EQ(core::caricaInt16(record[1].data() + 6), 5);
    EXPECT_EQ(core::caricaInt16(record[1].data() + 372), 2);
}

TEST_F(Adeguamenti, LaTabellaCedConTreChiaviERicostruita) {
    // An older table: its primary key has no sender-data code.
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
    chiave.parti[1] = {isam::PARTE_INTERO, 4, 2};
    chiave.parti[2] = {isam::PARTE_INTERO, 6, 2};
    ASSERT_EQ(isam::ais_build("/usr/lav/base/ced", 2048, 0, &chiave, 1, 'C'), 0);
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 5, 1));
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(2024, 4, 5, 1));
    EXPECT_EQ(fnADE_AdeguaArchivioCed(), 0);
    const auto record = tutti("/usr/lav/base/ced");
    ASSERT_EQ(record.size(), 2u);
    for (const auto& r : record)
        EXPECT_EQ(core::caricaInt16(r.data() + 131), 0);
    const int fd = isam::isamoo("/usr/lav/base/ced", 'r', 'm');
    ASSERT_GE(fd, 0);
    isam::DescrizioneChiave primaria{};
    ASSERT_EQ(isam::ais_indexinfo(fd, &primaria, 1), 0);
    EXPECT_EQ(primaria.numeroParti, 4);
    isam::isamcl(fd);
    // A table already adapted is left alone.
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(2024, 5, 9, 1));
    EXPECT_EQ(fnADE_AdeguaArchivioCed(), 0);
    EXPECT_EQ(core::caricaInt16(tutti("/usr/lav/base/ced").back().data() + 131), 9);
}

TEST_F(Adeguamenti, IRecordBCSenzaCollaboratorePassanoAiPercipienti) {
    creaDaModello("tele_rv");
    creaDaModello("mtele");
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 recordTele("mtele", "CC", 2024, 5, "P1", "W1"));
    for (const char* w : {"W1", "W2"})
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                     recordTele("tele_rv", "BC", 2024, 5, "P1", w));
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                 recordTele("tele_rv", "BC", 2024, 6, "P1", "W3"));
    EXPECT_EQ(fnAdeguaArchivioTele_RV(AZIENDA, 2024, 5), 0);
    std::string tipi;
    for (const auto& r : tutti("/usr/lav/0001/tele_rv"))
        tipi += r.substr(0, 2) + r.substr(16, 2) + " ";
    EXPECT_EQ(tipi, "BCW1 BCW3 CCW2 ");
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: tele_rv");
    EXPECT_EQ(fnAdeguaArchivioTele_RV(2, 2024, 5), 1);
}

}  // namespace
}  // namespace kal::filing

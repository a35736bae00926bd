// The maintenance exports: tele_rv adaptation over the selected companies and the index additions
// run when a job starts.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "filing_engine/archives/indici.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/manutenzione.hpp"
#include "filing_engine/driver/tabella_esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;

class Manutenzione : public ::testing::Test {
  protected:
    Manutenzione() {
        radice.cartellaDati("/usr/lav/0001");
        std::ofstream(radice.cartellaDati("/usr/lav/base") + "/lista.sel") << "0001\n";
    }
    void aziendaLavoro() {
        base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
        std::string ditta(2048, '\0');
        pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
        pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
        pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, AZIENDA);
        pds::setTesto(ditta.data(), pds::lavditte::LD_RAGIONE_SOCIALE, "ROSSI S.R.L");
        kal::testing::aggiungiRecord("/usr/lav/base/lavditte", ditta);
    }
    static constexpr const char* lista = "/usr/lav/base/lista.sel";
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(Manutenzione, LeEsportazioniSonoNellaTabella) {
    for (const char* nome :
         {"fnAdeguaArchivioTele_RVW32", "fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32",
          "fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32"})
        EXPECT_NE(trovaEsportazione(nome), nullptr) << nome;
}

TEST_F(Manutenzione, AdeguamentoTeleRvDelleDitteSelezionate) {
    creaDaModello("tele_rv");
    creaDaModello("mtele");
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 recordTele("mtele", "CC", 2024, 5, "P1", "W1"));
    for (const char* w : {"W1", "W2"})
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                     recordTele("tele_rv", "BC", 2024, 5, "P1", w));
    std::string par = parametri(2024, 5);
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 0);
    EXPECT_EQ(fnAdeguaArchivioTele_RVW32(1, lista, par.data(), 0), 0);
    EXPECT_EQ(aziendaParametri(par.data()), AZIENDA);
    std::string tipi;
    for (const auto& r : tutti("/usr/lav/0001/tele_rv"))
        tipi += std::string(pds::testo(r.data(), pds::tele_rv::RV_TIPO)) +
                std::string(pds::testo(r.data(), pds::tele_rv::RV_LAVORATORE).substr(0, 2)) + " ";
    EXPECT_EQ(tipi, "BCW1 CCW2 ");
}

TEST_F(Manutenzione, AdeguamentoSiFermaAllaPrimaDittaInErroreERendeZero) {
    // The second company has no tele_rv: the loop stops there, the result stays 0.
    std::ofstream(radice.cartellaDati("/usr/lav/base") + "/lista.sel") << "0002\n0001\n";
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: tele_rv");
    std::string par = parametri(2024, 5);
    EXPECT_EQ(fnAdeguaArchivioTele_RVW32(2, lista, par.data(), 0), 0);
    EXPECT_EQ(aziendaParametri(par.data()), 2) << "the second company is never reached";
}

TEST_F(Manutenzione, IndiciDiNavigazionePerNumeroDiChiavi) {
    aziendaLavoro();
    struct Caso {
        int mtele, teleR, mteleDopo, teleRDopo;
    } casi[] = {{2, 1, 5, 3}, {3, 2, 5, 3}, {4, 3, 5, 3}, {5, 1, 5, 3}, {1, 3, 1, 3}};
    for (const Caso& c : casi) {
        ASSERT_EQ(creaConChiavi("mtele", c.mtele), 0);
        ASSERT_EQ(creaConChiavi("tele_r", c.teleR), 0);
        EXPECT_EQ(fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32(1, lista), 0);
        EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "mtele"), c.mteleDopo) << c.mtele;
        EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "tele_r"), c.teleRDopo) << c.teleR;
    }
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(Manutenzione, IndiciDiNavigazioneSenzaDittaOConteggioNullo) {
    ASSERT_EQ(creaConChiavi("mtele", 2), 0);
    // No labour-area company record: the company is passed over.
    EXPECT_EQ(fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32(1, lista), 0);
    aziendaLavoro();
    EXPECT_EQ(fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32(0, lista), 0);
    EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "mtele"), 2);
}

TEST_F(Manutenzione, IndiceTeleRvSoloPerLaChiaveDueMancante) {
    // Without the archive nothing is opened or added.
    EXPECT_EQ(fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32(AZIENDA, 2), 0);
    ASSERT_EQ(creaConChiavi("tele_rv", 2), 0);
    struct Caso {
        int indice, chiaviDopo;
    } casi[] = {{1, 2}, {3, 2}, {2, 3}, {2, 3}};
    for (const Caso& c : casi) {
        EXPECT_EQ(fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32(AZIENDA, c.indice), 0);
        EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "tele_rv"), c.chiaviDopo) << c.indice;
    }
    // The added key reads by type, position, worker and period.
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                 recordTele("tele_rv", "BC", 2024, 5, "P1", "W1"));
    isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
    ASSERT_EQ(a.selezionaChiave(2), 0);
    std::string r(512, '\0');
    EXPECT_EQ(a.leggiPrimo(r), 0);
    EXPECT_EQ(pds::testo(r.data(), pds::tele_rv::RV_LAVORATORE).substr(0, 2), "W1");
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(Manutenzione, IndiceTeleRvNonSiAggiungeAdArchivioInUso) {
    ASSERT_EQ(creaConChiavi("tele_rv", 2), 0);
    // Another user keeps the archive open: the exclusive open fails and nothing is reported.
    isam::ArchivioAperto altro("/usr/lav/0001/tele_rv", 'r', 'm');
    ASSERT_TRUE(altro);
    EXPECT_EQ(fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32(AZIENDA, 2), 0);
    EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "tele_rv"), 2);
    EXPECT_TRUE(prompt.mostrati().empty());
}

}  // namespace
}  // namespace kal::filing

// The public-sector company record and the test whether a worker's IVS reduction belongs to the
// public-sector declaration.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/azienda_dma.hpp"
#include "filing_engine/employees/lavoratore_dma_riduzione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* DMADITTE = "/usr/lav/base/dmaditte";

class LavoratoreDmaRiduzione : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/lav/base");
    }
    // Creates dmadip anew on each call, so company 1 has exactly one worker on file afterwards.
    void scriviLavoratore(const char* lavoratore) {
        kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
        std::string r(2048, ' ');
        pds::setTesto(r.data(), pds::dmadip::DD_TIPO, "A");
        pds::setIntero(r.data(), pds::dmadip::DD_GENERE, 0);
        pds::setTesto(r.data(), pds::dmadip::DD_LAVORATORE, lavoratore);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/dmadip", r), 0);
    }
    // Unlike scriviLavoratore, this adds to an existing archive, so the test has to create
    // dmaditte first. That lets one test hold several companies side by side.
    void scriviAzienda(int azienda, char riduzione) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::dmaditte::DT_TIPO, "A");
        pds::setIntero(r.data(), pds::dmaditte::DT_AZIENDA, azienda);
        pds::setTesto(r.data(), pds::dmaditte::DT_RIDUZIONE, std::string(1, riduzione));
        ASSERT_EQ(prova::aggiungi(DMADITTE, r), 0);
    }
    kal::testing::RadiceTemporanea radice;
};

// The last argument switches the messages on or off and leaves the result alone. A missing archive
// and a missing company both return 1; just the message tells them apart.
TEST_F(LavoratoreDmaRiduzione, LetturaAziendaConESenzaMessaggi) {
    {
        // The scripted prompt lives in its own block, so the silent call that follows runs outside
        // it.
        kal::testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: dmaditte");
        EXPECT_EQ(fnLeggiAziendaDma(1, nullptr, 0, 1), 1);
    }
    EXPECT_EQ(fnLeggiAziendaDma(1, nullptr, 0, 0), 1) << "silent without the archive";
    kal::testing::creaArchivio("dmaditte", DMADITTE);
    scriviAzienda(1, 'S');
    char record[512] = {};
    // Success is 0 here, the reverse of fnLavoratoreDmaConRiduzione, where 1 means yes.
    EXPECT_EQ(fnLeggiAziendaDma(1, record, sizeof record, 1), 0);
    EXPECT_EQ(pds::testo(record, pds::dmaditte::DT_RIDUZIONE), "S");
    {
        kal::testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore,
                      "Attenzione !! Azienda <2> non presente nella gestione dma");
        EXPECT_EQ(fnLeggiAziendaDma(2, record, sizeof record, 1), 1);
    }
    EXPECT_EQ(fnLeggiAziendaDma(2, record, sizeof record, 0), 1);
}

// Each step adds one more piece and still expects 0, so the order of the writes matters: first no
// archives, then a worker without a company record, then a company whose flag is 'N'. Company 2
// does have the flag 'S', but the worker is on file in company 1.
TEST_F(LavoratoreDmaRiduzione, LavoratoreEAziendaConRiduzione) {
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(1, LAVORATORE), 0) << "no archives";
    scriviLavoratore(LAVORATORE);
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(1, LAVORATORE), 0) << "no company record";
    kal::testing::creaArchivio("dmaditte", DMADITTE);
    scriviAzienda(1, 'N');
    scriviAzienda(2, 'S');
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(1, LAVORATORE), 0) << "company flag N";
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(2, LAVORATORE), 0) << "worker of another company";
}

// The answer is 1 when the worker is in the company's dmadip and the company's flag is 'S'. The
// second worker fails on the first condition although the company meets the other.
TEST_F(LavoratoreDmaRiduzione, SoloConFlagS) {
    scriviLavoratore(LAVORATORE);
    kal::testing::creaArchivio("dmaditte", DMADITTE);
    scriviAzienda(1, 'S');
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(1, LAVORATORE), 1);
    EXPECT_EQ(fnLavoratoreDmaConRiduzione(1, "VRDLGU70B02F205V"), 0);
}

}  // namespace
}  // namespace kal::filing

// The attendance sheet of a deleted payslip: April 2024 of employee 12 (thirty days and the
// monthly summary) goes on yes, stays on no, and is never asked for in a company without sheets
// or a month without summary; employee 13's sheet is never touched.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/interfaccia/cancella_foglio_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace pr = pds::pres;
namespace rp = pds::ripres;
using base::GenereMessaggio;
using testing::contaRecord;

constexpr const char* DOMANDA = "Si vuole cancellare anche il foglio presenza";

// Each test starts from the same stock: 2 employees x 30 days = 60 records in pres and 2 summaries
// in ripres. The counts in the tests are measured against these figures.
class CancellaFoglioPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        // The second employee makes the counts telling: a deletion that ignored the employee would
        // leave 0 records, not 30 and 1.
        for (int dipendente : {12, 13}) {
            for (int g = 1; g <= 30; ++g) {
                std::string r = prova::giornoFoglio(dipendente, 2024, 4, g);
                ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
            }
            std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
            pds::setLettera(s, rp::RP_TIPO, 'R');
            pds::setIntero(s, rp::RP_ANNO, 2024);
            pds::setIntero(s, rp::RP_MESE, 4);
            pds::setIntero(s, rp::RP_DIPENDENTE, dipendente);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        }
        // With 'S' here the question gets asked; AziendaSenzaFoglio changes only this letter to
        // 'N'.
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        // The month is set both in the context and in the payslip record, and both must agree with
        // the 4 of the stored records. Year and employee are not set here, so they come from
        // prova::Contesto.
        ctx_->meseRiferimento = 4;
        pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 4);
    }
    // The current folder is set through a free function and not held by the fixture, so it is
    // cleared here, while radice_ still exists.
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CancellaFoglioPresenze, ConLaRispostaDellUtente) {
    {
        testing::PromptScriptato prompt;
        // The last argument is the scripted answer: 1 is no, 0 in the next block is yes.
        prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 1);
        EXPECT_EQ(fnCancellaFoglioPresenzeBusta(ctx_.get()), 0);
        // Without this check a function that never asked would pass too, since a refusal also
        // returns 0 and leaves the counts at 60 and 2.
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(contaRecord("pres"), 60);
    EXPECT_EQ(contaRecord("ripres"), 2);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 0);
        EXPECT_EQ(fnCancellaFoglioPresenzeBusta(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // One employee's month is gone: 60 - 30 = 30 days and 2 - 1 = 1 summary.
    EXPECT_EQ(contaRecord("pres"), 30);
    EXPECT_EQ(contaRecord("ripres"), 1);
    // Nothing left to ask about: the month has no summary any more.
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnEsisteRipres(ctx_.get()), 0);
    EXPECT_EQ(fnCancellaFoglioPresenzeBusta(ctx_.get()), 0);
}

TEST_F(CancellaFoglioPresenze, AziendaSenzaFoglio) {
    // Overrides the 'S' of SetUp while days and summaries stay in place, so the flag alone
    // accounts for the unchanged counts.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnCancellaFoglioPresenzeBusta(ctx_.get()), 0);
    EXPECT_EQ(contaRecord("pres"), 60);
    EXPECT_EQ(contaRecord("ripres"), 2);
}

}  // namespace
}  // namespace kal::payslip

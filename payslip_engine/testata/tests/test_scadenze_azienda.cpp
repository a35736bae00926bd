// The company's deadlines of the payslip's month: the company's own first, then the general
// table's, only those of the payslip's year and month, and none without the table's record.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/scadenze_azienda.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dt = pds::ditte;
namespace te = pds::tabe;
using base::GenereMessaggio;

// Checks the single notice that sbScadenzeAziendaMese shows for the payslip's month. SetUp puts
// two deadlines in the in-memory company record and creates the tabe archive without adding a
// record to it; a test calls tabella() when it also wants the general table's entries. The routine
// then runs on the shared context, and the scripted prompt shows which deadlines came through and
// in what order.
class ScadenzeAzienda : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 4);
        char* d = ctx_->recordDitta;
        pds::setTesto(d, dt::DT_DESCRIZIONE_SCADENZA, "Versamento F24", 2);
        pds::setData(d, dt::DT_SCADENZA, core::numeroGiorno(2024, 4, 30), 2);
        pds::setTesto(d, dt::DT_DESCRIZIONE_SCADENZA, "Rinnovo polizza", 3);
        // Right month but a year early, so a filter on the month alone would let this one into the
        // notice.
        pds::setData(d, dt::DT_SCADENZA, core::numeroGiorno(2023, 4, 12), 3);
    }
    void tabella() {
        pds::Record t(te::tracciato);
        t.setTesto(te::TE_TIPO, "1");
        t.setIntero(te::TE_NUMERO, 1);
        pds::setTesto(t.dati(), te::TE_DESCRIZIONE_SCADENZA, "Denuncia UniEmens", 0);
        pds::setData(t.dati(), te::TE_SCADENZA, core::numeroGiorno(2024, 4, 2), 0);
        pds::setTesto(t.dati(), te::TE_DESCRIZIONE_SCADENZA, "Autoliquidazione INAIL", 4);
        // Right year but the wrong month, the counterpart of the 2023 entry in the company record.
        pds::setData(t.dati(), te::TE_SCADENZA, core::numeroGiorno(2024, 5, 16), 4);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ScadenzeAzienda, LeScadenzeDelMeseInUnSoloAvviso) {
    tabella();
    testing::PromptScriptato prompt;
    // Pads to 25 characters: "Versamento F24" has 14 and gets 11 spaces. A text longer than 25
    // would make the unsigned subtraction wrap round.
    auto campo = [](std::string t) { return t.append(25 - t.size(), ' '); };
    // 30 April stands before 2 April: the company's entries lead and the dates are not sorted
    // across the two sources.
    prompt.atteso(GenereMessaggio::Avviso, "           SCADENZE AZIENDA NEL MESE          \n\n " +
                                               campo("Versamento F24") + "  il 30/4/2024.\n " +
                                               campo("Denuncia UniEmens") + " il 2/4/2024 .\n");
    sbScadenzeAziendaMese(ctx_.get());
    ASSERT_EQ(prompt.mostrati().size(), 1u);
    EXPECT_EQ(prompt.mostrati()[0].testo.find("polizza"), std::string::npos);
    EXPECT_EQ(prompt.mostrati()[0].testo.find("INAIL"), std::string::npos);
}

// In the first half an April deadline is there, so only the lack of a table record keeps the
// notice away; in the second the record exists but no entry falls in June.
TEST_F(ScadenzeAzienda, SenzaLaTabellaONessunaScadenzaNessunAvviso) {
    {
        testing::PromptScriptato prompt;
        sbScadenzeAziendaMese(ctx_.get());
    }
    tabella();
    pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 6);
    testing::PromptScriptato prompt;
    sbScadenzeAziendaMese(ctx_.get());
}

}  // namespace
}  // namespace kal::payslip

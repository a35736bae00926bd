// The rows of the holiday and leave residues: the row of a group by its unit value, a second run
// that changes nothing, a full grid, and the description of a group's accrual years.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/ferie/righe_residui.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
using testing::dec;
using testing::decimaleSalvato;

class RigheResidui : public ::testing::Test {
  protected:
    RigheResidui() {
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS"),
                                  prova::definizione(60, "FGOACG", '+', 'G'),
                                  prova::definizione(61, "FERCOG", '+', 'G')});
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RigheResidui, UnaRigaPerGruppoDiTariffaEUnSecondoGiroNonCambiaNulla) {
    // Groups of 6 days at 80.00 and 4 days at 85.50: two rows of the same item.
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FGOACG", 'C', decimaleSalvato("6").data(),
                                   decimaleSalvato("80").data()),
              1);
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FGOACG", 'C', decimaleSalvato("4").data(),
                                   decimaleSalvato("85.5").data()),
              1);
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FERCOG", 'C', decimaleSalvato("3").data(), nullptr),
              1);
    const struct {
        int codice;
        const char* quantita;
        const char* unitario;
    } attese[] = {
        {1, "0.00", "0.00"}, {60, "6.00", "80.00"}, {60, "4.00", "85.50"}, {61, "3.00", "0.00"}};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const char* r = riga(ctx_.get(), n);
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attese[n].codice);
        EXPECT_EQ(testing::importo(r, f::RCB_ORE), attese[n].quantita);
        EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), attese[n].unitario);
        EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), n > 0 ? 1 : 0);
    }

    // The same residues again: the rows are found and left alone; a new quantity refills them.
    const std::string prima = prova::griglia(ctx_.get());
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FGOACG", 'C', decimaleSalvato("4").data(),
                                   decimaleSalvato("85.5").data()),
              0);
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FERCOG", 'C', decimaleSalvato("3").data(), nullptr),
              0);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    EXPECT_EQ(
        fnImpostaRigaResiduo(ctx_.get(), "FERCOG", 'C', decimaleSalvato("2.5").data(), nullptr), 0);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 3), f::RCB_ORE), "2.50");
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 0);

    // No quantity: nothing.
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FERCOG", 'C', decimaleSalvato("0").data(), nullptr),
              0);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 3), f::RCB_ORE), "2.50");
}

TEST_F(RigheResidui, GrigliaPienaODefinizioneMancanteLascianoLeRigheCompatte) {
    for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'C', 100 + n);
    const std::string piena = prova::griglia(ctx_.get());
    EXPECT_EQ(fnImpostaRigaResiduo(ctx_.get(), "FERCOG", 'C', decimaleSalvato("3").data(), nullptr),
              0);
    EXPECT_EQ(prova::griglia(ctx_.get()), piena);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);

    // A residue row whose item no longer exists goes, and no hole is left behind.
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'C', 77, "PERCOH");
    prova::riga(ctx.get(), 1, 'C', 78, "ALTRA ");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "PERCOH");
    EXPECT_EQ(fnImpostaRigaResiduo(ctx.get(), "PERCOH", 'C', decimaleSalvato("5").data(), nullptr),
              0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 78);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
}

TEST(DescrizioneResidui, GliAnniDiUnGruppoInOreOGiorni) {
    GruppoResidui& g = gruppiResidui()[1];
    g = {};
    g.anni[0] = {2021, dec("6")};
    g.anni[1] = {2022, dec("2.5")};
    char testo[256];
    sbDescrizioneResiduiAnni(1, "gg", testo);
    EXPECT_STREQ(testo, "da         6.00 giorni residui 2021da         2.50 giorni residui 2022");
    sbDescrizioneResiduiAnni(1, "ore", testo);
    EXPECT_STREQ(testo, "da         6.00 ore residue 2021da         2.50 ore residue 2022");
    sbDescrizioneResiduiAnni(7, "ore", testo);
    EXPECT_STREQ(testo, "");
    g = {};
}

}  // namespace
}  // namespace kal::payslip

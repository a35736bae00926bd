// "Recupero premi 2011": the month of a recovered result bonus governs its two amounts.

#include <gtest/gtest.h>

#include <memory>

#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's recovery row of the 2024 March declaration: 350.00 of company bonus and 120.00
// of territorial bonus of May.
class RecuperoPremi : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
        r = a.vuoto(7);
        r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        for (const auto& [n, v] : {std::pair{"TSTR_PER", "L"},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", prova::CF},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"},
                                   {"TSPROREC", "1"},
                                   {"TSRPIMPAZI", "350.00"},
                                   {"TSRPIMPTER", "120.00"}})
            r->Campo(n)->ImpostaValore(v);
    }
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio teleS;
    std::unique_ptr<toolbox::AISRecord> r;
};

TEST_F(RecuperoPremi, IlMeseApreGliImporti) {
    // Without a month the amounts are emptied and shut, and the row is refused.
    frmInsModRecPremi2011 d;
    d.Record(r.get());
    const std::string prima = r->Buffer();
    EXPECT_EQ(d.windowTitle().toStdString(), "Recupero premi 2011");
    EXPECT_TRUE(r->Campo("TSRPIMPAZI")->Vuoto());
    EXPECT_TRUE(r->Campo("TSRPIMPTER")->Vuoto());
    EXPECT_FALSE(d.KalInput(1)->isEnabled());
    EXPECT_FALSE(d.KalInput(2)->isEnabled());
    {
        desk::prova::LogRegistrato log;
        d.Conferma();
        ASSERT_EQ(log.mostrati.size(), 1u);
        ASSERT_EQ(log.mostrati[0].size(), 1u);
        EXPECT_EQ(log.mostrati[0][0].livello, 2);
        EXPECT_EQ(log.mostrati[0][0].testo, "Mese: campo obbligatorio");
        EXPECT_EQ(d.focusWidget(), d.KalCombo(0));
    }
    // May chosen ("5 - Maggio", the fifth item): the amounts open; typed and confirmed, the row
    // is stored with its month.
    ui::KalCombo* mese = d.KalCombo(0);
    ASSERT_EQ(mese->itemText(4).toStdString(), "5 - Maggio");
    mese->setCurrentIndex(4);
    emit mese->activated(4);
    EXPECT_EQ(r->Campo("TSRPMESE")->Intero(), 5);
    EXPECT_TRUE(d.KalInput(1)->isEnabled());
    EXPECT_TRUE(d.KalInput(2)->isEnabled());
    d.KalInput(1)->setText("350.00");
    d.Conferma();
    EXPECT_TRUE(d.Changed());
    auto letto = a.vuoto(7);
    letto->ImpostaNumeroArchivio(teleS.NumeroArchivio());
    letto->ImpostaBuffer(r->Buffer());
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(letto->Campo("TSRPIMPAZI")->Decimale(), testing::dec("350.00"));
    EXPECT_TRUE(letto->Campo("TSRPIMPTER")->Vuoto());
    EXPECT_NE(letto->Buffer(), prima);
}

TEST_F(RecuperoPremi, AnnullaRiportaGliImportiSvuotati) {
    // The amounts the load emptied come back with "Annulla".
    frmInsModRecPremi2011 d;
    d.Record(r.get());
    EXPECT_TRUE(r->Campo("TSRPIMPAZI")->Vuoto());
    d.Annulla();
    EXPECT_FALSE(d.Changed());
    EXPECT_EQ(r->Campo("TSRPIMPAZI")->Decimale(), testing::dec("350.00"));
    EXPECT_EQ(r->Campo("TSRPIMPTER")->Decimale(), testing::dec("120.00"));
    // A row that comes with its month keeps its amounts and opens them.
    r->Campo("TSRPMESE")->ImpostaIntero(5);
    frmInsModRecPremi2011 d2;
    d2.Record(r.get());
    EXPECT_EQ(r->Campo("TSRPIMPTER")->Decimale(), testing::dec("120.00"));
    EXPECT_TRUE(d2.KalInput(2)->isEnabled());
    EXPECT_EQ(d2.KalCombo(0)->currentText().toStdString(), "5 - Maggio");
}

}  // namespace
}  // namespace kal::desk::editor

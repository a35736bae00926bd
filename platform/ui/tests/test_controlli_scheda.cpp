// The tax-code, municipality, note and grid controls: what reaches the record and what they show.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_note.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::ui {
namespace {

// The fields lie one after the other and end at byte 36 of the 40. NOTE is kept to 12 bytes so
// that a short text is enough to overflow it.
class ControlliScheda : public ::testing::Test {
  protected:
    void SetUp() override {
        record.AggiungiCampo("CF", 0, 0, 16, 16, 0);
        record.AggiungiCampo("NOTE", 0, 16, 12, 12, 0);
        record.AggiungiCampo("CAP", 0, 28, 5, 5, 0);
        record.AggiungiCampo("GG", 1, 33, 2, 2, 0);
        record.AggiungiCampo("FLAG", 0, 35, 1, 1, 0);
        record.Svuota();
    }
    toolbox::AISRecord record{40};
};

// The 18 characters typed are cut to the 16 of the field and put in capitals; the extra ones are
// dropped, not refused.
TEST_F(ControlliScheda, CodiceFiscaleInMaiuscolo) {
    KalCF cf;
    cf.KalMacro("CF");
    ASSERT_TRUE(cf.Aggancia(&record));
    cf.setText(QStringLiteral("rssmra80a01f205xyz"));
    EXPECT_EQ(cf.Conferma(), 0);
    EXPECT_EQ(record.Campo("CF")->Valore(), "RSSMRA80A01F205X");
}

// The record keeps CR LF where the control has a single LF, so "uno\ndue" takes 8 of the 12 bytes:
// a line break costs two. The 18 characters of the second text are refused and the note before
// stays.
TEST_F(ControlliScheda, NotaConservaLeRighe) {
    KalNote nota;
    nota.KalMacro("NOTE");
    ASSERT_TRUE(nota.Aggancia(&record));
    QSignalSpy cambi(&nota, &KalNote::KalChange);
    nota.setPlainText(QStringLiteral("uno\ndue"));
    EXPECT_EQ(nota.Conferma(), 0);
    EXPECT_EQ(record.Campo("NOTE")->Valore(), "uno\r\ndue");
    EXPECT_EQ(cambi.count(), 1);
    nota.setPlainText(QStringLiteral("testo troppo lungo"));
    EXPECT_EQ(nota.Conferma(), -1) << "longer than the field";
    EXPECT_EQ(record.Campo("NOTE")->Valore(), "uno\r\ndue");
    record.Campo("NOTE")->ImpostaValore("a\r\nb");
    EXPECT_EQ(nota.toPlainText(), QStringLiteral("a\nb"));
}

// Parts are bound one by one through their number. Those without a field name do not stop the
// attachment, but a single name the record lacks makes it answer false.
TEST_F(ControlliScheda, ComuneLegaLeSueParti) {
    KalComune comune;
    comune.KalMacro(2, "CAP");
    EXPECT_EQ(comune.KalMacro(2), "CAP");
    EXPECT_EQ(comune.KalMacro(4), "");
    record.Campo("CAP")->ImpostaValore("20121");
    EXPECT_TRUE(comune.Aggancia(&record));
    EXPECT_EQ(comune.Parte(2)->text(), QStringLiteral("20121"));
    comune.Parte(2)->setText(QStringLiteral("20122"));
    EXPECT_EQ(comune.Parte(2)->Conferma(), 0);
    EXPECT_EQ(record.Campo("CAP")->Valore(), "20122");
    comune.KalMacro(0, "ASSENTE");
    EXPECT_FALSE(comune.Aggancia(&record)) << "a field the record lacks";
}

// Cells are defined by column and then row, counted from 1, while Qt's item() takes row and then
// column from 0: the check defined at (2, 1) is item(0, 1). NumCols counts the cells of one row,
// hence 2, 1 and 0.
TEST_F(ControlliScheda, GrigliaScriveICampiDelleCelle) {
    KalSpread griglia;
    griglia.DefinisciCella(1, 1, {"KalInput", "GG", {}});
    griglia.DefinisciCella(2, 1, {"KalCheck", "FLAG", {}});
    griglia.DefinisciCella(1, 2, {"KalInput", "", {}});
    EXPECT_EQ(griglia.NumRows(), 2);
    EXPECT_EQ(griglia.NumCols(1), 2);
    EXPECT_EQ(griglia.NumCols(2), 1);
    EXPECT_EQ(griglia.NumCols(3), 0);
    EXPECT_EQ(griglia.FieldFromCoords(2, 2), nullptr);
    EXPECT_EQ(griglia.FieldFromCoords(2, 1)->KalControlProperty("KalValueUnchecked"), "N");

    record.Campo("GG")->ImpostaValore("7");
    griglia.Aggancia(&record);
    EXPECT_EQ(griglia.item(0, 0)->text(), QStringLiteral("7"));
    QSignalSpy cambi(&griglia, &KalSpread::KalChange);
    griglia.item(0, 0)->setText(QStringLiteral("12"));
    EXPECT_EQ(record.Campo("GG")->Valore(), "12");
    griglia.item(0, 0)->setText(QStringLiteral("abc"));
    EXPECT_EQ(record.Campo("GG")->Valore(), "12") << "refused by the field";
    EXPECT_EQ(griglia.item(0, 0)->text(), QStringLiteral("12")) << "the cell shows the field";
    griglia.item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(record.Campo("FLAG")->Valore(), "S");
    griglia.item(0, 1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(record.Campo("FLAG")->Valore(), "N");
    // The three changes are 12, S and N; the refused "abc" gives no signal.
    EXPECT_EQ(cambi.count(), 3);
}

}  // namespace
}  // namespace kal::ui

// Record-bound controls: what reaches the record, what the control shows back, and refusals.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"
#include "platform/ui/voci_elenco.hpp"

namespace kal::ui {
namespace {

// One field of each kind the controls handle, at offsets that do not overlap: TESTO at 0 to 3,
// NUMERO at 4 and 5, FLAG at 6, DATA at 8 to 11 and IMPORTO at 12 to 18. A field added by a test
// must start at 19 or later to leave these alone.
class ControlliCampo : public ::testing::Test {
  protected:
    void SetUp() override {
        record.AggiungiCampo("TESTO", 0, 0, 4, 4, 0);
        record.AggiungiCampo("NUMERO", 1, 4, 2, 4, 0);
        record.AggiungiCampo("FLAG", 0, 6, 1, 1, 0);
        record.AggiungiCampo("DATA", 6, 8, 4, 10, 0);
        record.AggiungiCampo("IMPORTO", 5, 12, 7, 13, 5);
    }
    toolbox::AISRecord record{20};
};

// Five pieces give four entries, because the empty one between the two bars is skipped. A piece
// without a semicolon serves as both caption and value.
TEST(VociElenco, DidascaliaEValore) {
    const auto voci = fnLeggiVociElenco("Includi;N|Escludi;S||Solo;A|senza");
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[1].didascalia, "Escludi");
    EXPECT_EQ(voci[1].valore, "S");
    EXPECT_EQ(voci[3].didascalia, "senza");
    EXPECT_EQ(voci[3].valore, "senza");
}

// A refused text answers -1, leaves the field as it was and signals no change: "abcde" is one
// character too long for TESTO, and 99999 does not fit the two bytes of NUMERO. An empty number
// counts as 0, which the emptied field already holds, so it is accepted without a signal.
TEST_F(ControlliCampo, InputScriveIlCampoORifiuta) {
    struct {
        const char* campo;
        int tipo;
        const char* testo;
        int risposta;
        const char* valore;
        int cambi;
    } casi[] = {
        {"TESTO", 0, "ab", 0, "ab", 1},      {"TESTO", 0, "abcde", -1, "", 0},
        {"NUMERO", 1, "2015", 0, "2015", 1}, {"NUMERO", 1, "", 0, "0", 0},
        {"NUMERO", 1, "99999", -1, "0", 0},
    };
    for (const auto& c : casi) {
        // Emptying the record first makes the cases independent: a refused one is expected to
        // leave "" or "0", not the value of the row before.
        record.Svuota();
        KalInput in;
        in.KalMacro(c.campo);
        in.KalTipo(c.tipo);
        ASSERT_TRUE(in.Aggancia(&record));
        QSignalSpy cambi(&in, &KalInput::KalChange);
        in.setText(QString::fromUtf8(c.testo));
        EXPECT_EQ(in.Conferma(), c.risposta) << c.testo;
        EXPECT_EQ(record.Campo(c.campo)->Valore(), c.valore) << c.testo;
        EXPECT_EQ(cambi.count(), c.cambi) << c.testo;
    }
}

// A date input shows the stored day number as a calendar date and takes one typed either way; an
// amount shows its cents, and showing a value with more decimals never rounds it away.
TEST_F(ControlliCampo, DateEImportiSiMostranoESiScrivonoComeLiLeggeLUtente) {
    const long giorno = core::numeroGiorno(2024, 1, 7);
    KalInput data;
    data.KalMacro("DATA");
    data.KalTipo(6);
    ASSERT_TRUE(data.Aggancia(&record));
    record.Campo("DATA")->ImpostaIntero(giorno);
    EXPECT_EQ(data.text().toStdString(), "07/01/2024");
    // These rows depend on their order. The two refused dates expect giorno + 2, which is what the
    // row "09012024" stored before them, so moving a row changes what the next ones must find. The
    // accepted forms are with slashes, with single digits and with eight digits and no separator;
    // an empty text stores day 0.
    struct {
        const char* testo;
        int risposta;
        long valore;
    } date[] = {{"07/01/2024", 0, giorno},  {"8/1/2024", 0, giorno + 1},
                {"09012024", 0, giorno + 2}, {"31/02/2024", -1, giorno + 2},
                {"9/1/2024x", -1, giorno + 2}, {"", 0, 0}};
    for (const auto& c : date) {
        data.setText(QString::fromUtf8(c.testo));
        EXPECT_EQ(data.Conferma(), c.risposta) << c.testo;
        EXPECT_EQ(record.Campo("DATA")->Intero(), c.valore) << c.testo;
    }

    KalInput importo;
    importo.KalMacro("IMPORTO");
    importo.KalTipo(7);
    ASSERT_TRUE(importo.Aggancia(&record));
    QSignalSpy cambi(&importo, &KalInput::KalChange);
    record.Campo("IMPORTO")->ImpostaValore("1960");
    EXPECT_EQ(importo.text().toStdString(), "1960.00");
    // The text shown, 1960.00, is not how the value was written, 1960, yet confirming it untouched
    // must not count as a change.
    EXPECT_EQ(importo.Conferma(), 0);
    EXPECT_EQ(cambi.count(), 0);
    record.Campo("IMPORTO")->ImpostaValore("12.345");
    EXPECT_EQ(importo.text().toStdString(), "12.345");
    EXPECT_EQ(importo.Conferma(), 0);
    EXPECT_EQ(record.Campo("IMPORTO")->Valore(), "12.34500");
    // Another way of writing the stored 12.345: the values are equal, so no change is signalled.
    importo.setText("12.3450");
    EXPECT_EQ(importo.Conferma(), 0);
    EXPECT_EQ(cambi.count(), 0);
    // The first text with a different value: it is stored with the field's five decimals, shown
    // again with two, and gives the only signal of the whole sequence.
    importo.setText("87.3");
    EXPECT_EQ(importo.Conferma(), 0);
    EXPECT_EQ(record.Campo("IMPORTO")->Valore(), "87.30000");
    EXPECT_EQ(importo.text().toStdString(), "87.30");
    EXPECT_EQ(cambi.count(), 1);
}

// A decimal field shows as an amount under an input or a display of any kind but a date: with
// the control's decimals where the layout gives only the stored precision, with the layout's own
// where it gives fewer (a rate of 4, a whole-euro total of 0), and never rounded. What the user
// types into a text input over it is stored as typed, byte for byte.
TEST_F(ControlliCampo, UnDecimaleSiMostraComeImportoInOgniControllo) {
    // Each new field starts where the one before ends: 12 + 7 = 19 and 19 + 7 = 26.
    record.AggiungiCampo("ALIQUOTA", 5, 19, 7, 7, 4);
    record.AggiungiCampo("EURO", 5, 26, 7, 12, 0);
    // ALIQUOTA shows both rules: under kind 0 decimaliVisti returns the layout's 4 and 33 reads
    // 33.0000, under kind 7 the control's 2 stand and it reads 33.00. IMPORTO has five decimals in
    // its layout, so the control's 2 apply, except that 185.12345 differs from its rounding and
    // keeps them all. EURO has none, so testoCampo gives back the stored text.
    struct {
        const char* campo;
        int tipo, decimali;
        const char* valore;
        const char* visto;
    } casi[] = {
        {"IMPORTO", 0, 2, "1850", "1850.00"}, {"IMPORTO", 0, 2, "0", "0.00"},
        {"IMPORTO", 0, 2, "-12.5", "-12.50"}, {"IMPORTO", 0, 2, "185.12345", "185.12345"},
        {"IMPORTO", 0, 0, "276", "276"},      {"IMPORTO", 7, 0, "276", "276"},
        {"ALIQUOTA", 0, 2, "33", "33.0000"},  {"ALIQUOTA", 7, 2, "33", "33.00"},
        {"EURO", 0, 2, "12480", "12480"},     {"TESTO", 0, 2, "ab", "ab"},
    };
    for (const auto& c : casi) {
        KalInput in;
        KalDisplay d;
        in.KalMacro(c.campo);
        d.KalMacro(c.campo);
        in.KalTipo(c.tipo);
        d.KalTipo(c.tipo);
        in.KalDec(c.decimali);
        d.KalDec(c.decimali);
        // Both controls are attached before the value is written, so the texts checked below also
        // prove that they follow the record.
        ASSERT_TRUE(in.Aggancia(&record));
        ASSERT_TRUE(d.Aggancia(&record));
        record.Campo(c.campo)->ImpostaValore(c.valore);
        EXPECT_EQ(in.text().toStdString(), c.visto) << c.campo << " " << c.valore;
        EXPECT_EQ(d.text().toStdString(), c.visto) << c.campo << " " << c.valore;
        EXPECT_EQ(in.Conferma(), 0) << "showing changes nothing: " << c.campo << " " << c.valore;
    }
    KalInput in;
    in.KalMacro("IMPORTO");
    ASSERT_TRUE(in.Aggancia(&record));
    QSignalSpy cambi(&in, &KalInput::KalChange);
    in.setText(" 1850.125 ");
    EXPECT_EQ(in.Conferma(), 0);
    EXPECT_EQ(cambi.count(), 1);
    char atteso[7];
    // 1850.125 scaled by 100,000 is 185012500. Comparing the seven stored bytes, not the text,
    // shows that the amount went in with its third decimal and without the blanks around it.
    ASSERT_TRUE(core::Dec::daScalato(185012500).salva(atteso, 7));
    EXPECT_EQ(record.Campo("IMPORTO")->Testo(), std::string_view(atteso, 7));
    EXPECT_EQ(in.text().toStdString(), "1850.125");
    in.setText("18,50");
    EXPECT_EQ(in.Conferma(), -1) << "no number: refused, the field kept";
    EXPECT_EQ(record.Campo("IMPORTO")->Valore(), "1850.12500");
}

// The field is found although its name is given in lower case. A detached control keeps its last
// text, "xy", and no longer follows the record; attaching to a record that lacks the field answers
// false.
TEST_F(ControlliCampo, InputMostraIlCampoESeguitaIlRecord) {
    KalInput in;
    in.KalMacro("testo");
    ASSERT_TRUE(in.Aggancia(&record));
    record.Campo("TESTO")->ImpostaValore("xy");
    EXPECT_EQ(in.text().toStdString(), "xy");
    in.Aggancia(nullptr);
    record.Campo("TESTO")->ImpostaValore("zz");
    EXPECT_EQ(in.text().toStdString(), "xy");
    KalInput senzaCampo;
    senzaCampo.KalMacro("ASSENTE");
    EXPECT_FALSE(senzaCampo.Aggancia(&record));
}

// The same key is pressed before and after KalAzioni offers F5: only the second press gives an
// action, so the count stays at 1. The signal carries the control's Index, here 3, and then the
// name of the key.
TEST_F(ControlliCampo, TastoFunzioneSoloSeOfferto) {
    KalInput in;
    in.KalMacro("TESTO");
    in.Index(3);
    ASSERT_TRUE(in.Aggancia(&record));
    QSignalSpy azioni(&in, &KalInput::KalAzione);
    QTest::keyClick(&in, Qt::Key_F5);
    EXPECT_EQ(azioni.count(), 0);
    in.KalAzioni("F5;Lista;F5;True|");
    in.setText("ab");
    QTest::keyClick(&in, Qt::Key_F5);
    ASSERT_EQ(azioni.count(), 1);
    EXPECT_EQ(azioni[0][0].toInt(), 3);
    EXPECT_EQ(azioni[0][1].toString(), QStringLiteral("F5"));
    // The text is in the record before the action runs.
    EXPECT_EQ(record.Campo("TESTO")->Valore(), "ab");
}

// The four controls share FLAG and run in sequence, each starting from the value the one before
// left there.
TEST_F(ControlliCampo, ComboCheckEOpzioni) {
    KalCombo combo;
    combo.KalMacro("FLAG");
    combo.ElencoVoci("Includi;N|Escludi;S|");
    ASSERT_TRUE(combo.Aggancia(&record));
    // The field is still blank and matches neither N nor S, so no entry is selected.
    EXPECT_EQ(combo.currentIndex(), -1);
    record.Campo("FLAG")->ImpostaValore("S");
    EXPECT_EQ(combo.currentIndex(), 1);
    QSignalSpy cambi(&combo, &KalCombo::KalChange);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself to act as the user.
    emit combo.activated(0);
    EXPECT_EQ(record.Campo("FLAG")->Valore(), "N");
    EXPECT_EQ(cambi.count(), 1);
    // Detached here so that the combo does not react to what the next controls write in FLAG.
    combo.Aggancia(nullptr);

    KalCheck check(QStringLiteral("Flag"));
    check.KalMacro("FLAG");
    ASSERT_TRUE(check.Aggancia(&record));
    // Unchecked because the combo left N in the field.
    EXPECT_FALSE(check.isChecked());
    check.click();
    EXPECT_EQ(record.Campo("FLAG")->Valore(), "S");
    record.Campo("FLAG")->ImpostaValore("N");
    EXPECT_FALSE(check.isChecked());
    check.Aggancia(nullptr);

    KalLavOpzioni opzioni;
    opzioni.KalMacro("FLAG");
    opzioni.ElencoVoci("&Calcolo;C|Visuali&zzazione;V|");
    ASSERT_TRUE(opzioni.Aggancia(&record));
    QSignalSpy scelte(&opzioni, &KalLavOpzioni::KalChange);
    // The choice is made by value, not by position or caption; the "&" in the captions marks the
    // shortcut letter.
    opzioni.Scegli("V");
    EXPECT_EQ(record.Campo("FLAG")->Valore(), "V");
    EXPECT_EQ(scelte.count(), 1);

    KalDisplay display;
    display.KalMacro("FLAG");
    // Nothing is written after this, so the display must read the value already in the record when
    // it is attached.
    ASSERT_TRUE(display.Aggancia(&record));
    EXPECT_EQ(display.text().toStdString(), "V");
}

}  // namespace
}  // namespace kal::ui

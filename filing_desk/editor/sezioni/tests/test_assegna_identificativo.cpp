// The leave start date given to the maternity-leave days of the worker's calendar: the month
// drawn week by week, the days the attendance sheet closes, the checks of both modes, the runs of
// ticked days, and only the first "MA1" events changed.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/assegna_identificativo.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

using prova::digita;

class AssegnaIdentificativo : public ::testing::Test {
  protected:
    void SetUp() override {
        ImpostaTitoloApplicazione("Denunce mensili");
        impostaRoutineEditor(&routine);
        calendario = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*calendario);
        sbAzzeraCalendarioGiornaliero(*calendario, 11, 2024);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
    }
    void TearDown() override {
        finestreSezioni().eseguiFinestra = nullptr;
        impostaRoutineEditor(nullptr);
    }
    void evento(int giorno, int k, const char* codice) {
        ASSERT_TRUE(calendario
                        ->Campo("R" + std::to_string(giorno) + "EV" + std::to_string(k) + "COD")
                        ->ImpostaValore(codice));
        ASSERT_TRUE(calendario->Campo("R" + std::to_string(giorno) + "EV1ID")
                        ->ImpostaValore("RSSMRA80A41H501Y"));
    }
    std::string giorno(int d, const char* suffisso) const {
        return calendario->Campo("R" + std::to_string(d) + suffisso)->Valore();
    }
    // A dialog for November 2024 of company 1.
    void prepara(frmAssegIdentEv& d, int16_t mese = 11, int16_t anno = 2024, int16_t fine = 30) {
        d.RecCalGio(calendario.get());
        d.GGInizio(1);
        d.GGFine(fine);
        d.Mese(mese);
        d.Anno(anno);
        d.CodAzi(1);
        d.CodFiscDip(prova::CF);
        d.Form_Load();
    }
    static std::string cella(const frmAssegIdentEv& d, int riga, int colonna) {
        return d.spreadCalendario()->item(riga - 1, colonna - 1)->text().toStdString();
    }
    static bool spuntabile(const frmAssegIdentEv& d, int riga, int colonna) {
        return (d.spreadCalendario()->item(riga - 1, colonna - 1)->flags() & Qt::ItemIsEnabled) !=
               0;
    }

    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> calendario;
};

TEST_F(AssegnaIdentificativo, IlMeseSettimanaPerSettimana) {
    // December 2024 begins on a Sunday and uses all six week rows.
    {
        frmAssegIdentEv d;
        prepara(d, 12, 2024, 31);
        EXPECT_EQ(cella(d, 1, 1), "Lun");
        EXPECT_EQ(cella(d, 2, 13), "1");
        EXPECT_EQ(cella(d, 3, 1), "2");
        EXPECT_EQ(cella(d, 3, 13), "8");
        EXPECT_EQ(cella(d, 7, 1), "30");
        EXPECT_EQ(cella(d, 7, 3), "31");
        EXPECT_FALSE(spuntabile(d, 2, 2));
        EXPECT_TRUE(spuntabile(d, 2, 14));
        EXPECT_FALSE(spuntabile(d, 7, 6));
        // The whole month is proposed.
        EXPECT_EQ(d.RecordAssegnazione().Campo("DALGIORNO")->Intero(), 1);
        EXPECT_EQ(d.RecordAssegnazione().Campo("ALGIORNO")->Intero(), 31);
        EXPECT_EQ(d.RecordAssegnazione().Campo("ALMESE")->Intero(), 12);
        EXPECT_TRUE(d.OptTipo(1)->isChecked());
        EXPECT_FALSE(d.frameRipartizioneAssegnazione()->isHidden());
        EXPECT_TRUE(d.frameAssegnEventiNonCons()->isHidden());
    }
    // February 2027 begins on a Monday: four full rows, the last two closed.
    frmAssegIdentEv d;
    prepara(d, 2, 2027, 28);
    EXPECT_EQ(cella(d, 2, 1), "1");
    EXPECT_EQ(cella(d, 5, 13), "28");
    for (int c = 2; c <= 14; c += 2) {
        EXPECT_FALSE(spuntabile(d, 6, c)) << c;
        EXPECT_FALSE(spuntabile(d, 7, c)) << c;
    }
}

TEST_F(AssegnaIdentificativo, IGiorniDelFoglioPresenze) {
    // The 1st of November 2024 a holiday (it can be chosen), the 2nd closed by the sheet.
    for (const auto& [g, festivo] : {std::pair{1, "S"}, {2, "1"}, {4, "N"}})
        testing::aggiungiRecord("/usr/pag/0001/pres", testing::CostruttoreRecord("pres")
                                                          .testo("PR_TIPO", "A")
                                                          .intero("PR_ANNO", 2024)
                                                          .intero("PR_MESE", 11)
                                                          .intero("PR_GIORNO", g)
                                                          .intero("PR_DIPENDENTE", 0)
                                                          .testo("PR_FESTIVO", festivo)
                                                          .dati());
    frmAssegIdentEv d;
    prepara(d);
    // November 2024 begins on a Friday: the 1st at column 9, the 2nd at 11.
    QTableWidgetItem* primo = d.spreadCalendario()->item(1, 8);
    EXPECT_EQ(primo->text().toStdString(), "1");
    EXPECT_EQ(primo->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(spuntabile(d, 2, 10));
    EXPECT_FALSE(spuntabile(d, 2, 12));
    EXPECT_TRUE(spuntabile(d, 3, 2));
}

TEST_F(AssegnaIdentificativo, ControlliDeiDueModi) {
    const struct {
        int dal, al;
        std::vector<std::string> attesi;
    } casi[] = {{5, 3, {"Dal giorno - Al giorno: date incongruenti"}},
                {0, 10, {"Dal giorno: data non valida"}},
                {1, 31, {"Al giorno: data non valida"}},
                {0, 31, {"Dal giorno: data non valida", "Al giorno: data non valida"}},
                {3, 5, {}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.dal) + "-" + std::to_string(c.al));
        frmAssegIdentEv d;
        prepara(d);
        d.RecordAssegnazione().Campo("DALGIORNO")->ImpostaIntero(c.dal);
        d.RecordAssegnazione().Campo("ALGIORNO")->ImpostaIntero(c.al);
        desk::prova::LogRegistrato log;
        EXPECT_EQ(d.fnDatiNonValidi(), !c.attesi.empty());
        std::vector<std::string> testi;
        if (!log.mostrati.empty())
            for (const auto& m : log.mostrati.back())
                testi.push_back(m.testo);
        EXPECT_EQ(testi, c.attesi);
    }
    frmAssegIdentEv d;
    prepara(d);
    d.OptTipo(2)->setChecked(true);
    EXPECT_TRUE(d.frameRipartizioneAssegnazione()->isHidden());
    desk::prova::LogRegistrato log;
    EXPECT_TRUE(d.fnDatiNonValidi());
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0][0].testo,
              "Per avviare l'assegnazione eventi non consecutivi occorre selezionare almeno un "
              "giorno nel calendario.");
}

TEST_F(AssegnaIdentificativo, SoloIPrimiEventiMA1DeiGiorniScelti) {
    evento(3, 1, "MA1");
    evento(4, 1, "MA1");
    evento(5, 1, "MAL");
    evento(6, 2, "MA1");
    evento(12, 1, "MA1");
    frmAssegIdentEv d;
    prepara(d);
    digita(d.KalInput(0), "2024-10-28");
    digita(d.KalInput(4), "3");
    digita(d.KalInput(5), "6");
    d.cmdOK_Click();
    EXPECT_TRUE(d.Ok());
    for (int g : {3, 4}) {
        EXPECT_EQ(giorno(g, "EV1ID"), "2024-10-28") << g;
        EXPECT_EQ(giorno(g, "EV1TIP"), "D") << g;
        EXPECT_EQ(giorno(g, "MOD"), "S") << g;
    }
    for (int g : {5, 6, 12}) {
        EXPECT_EQ(giorno(g, "EV1ID"), "RSSMRA80A41H501Y") << g;
        EXPECT_NE(giorno(g, "MOD"), "S") << g;
    }
}

TEST_F(AssegnaIdentificativo, IGiorniSpuntatiFormanoPeriodi) {
    evento(10, 1, "MA1");
    evento(3, 1, "MA1");
    frmAssegIdentEv d;
    prepara(d);
    d.OptTipo(2)->setChecked(true);
    // November 2024: the 3rd is a Sunday (week row 0), the 4th and 5th Monday and Tuesday of
    // row 1, the 10th the Sunday of row 1.
    for (const char* c : {"R0C6", "R1C0", "R1C1", "R1C6"})
        d.RecordAssegnazione().Campo(c)->ImpostaValore("S");
    ASSERT_TRUE(d.fnRaccogliGiorniSelezionati());
    EXPECT_EQ(d.Intervalli()[0].primo, 3);
    EXPECT_EQ(d.Intervalli()[0].ultimo, 5);
    EXPECT_EQ(d.Intervalli()[1].primo, 10);
    EXPECT_EQ(d.Intervalli()[1].ultimo, 10);
    EXPECT_EQ(d.Intervalli()[2].primo, 0);
    // An empty identifier is given as it is.
    d.cmdOK_Click();
    EXPECT_TRUE(d.Ok());
    EXPECT_TRUE(calendario->Campo("R3EV1ID")->Vuoto());
    EXPECT_EQ(giorno(10, "EV1TIP"), "D");
}

TEST_F(AssegnaIdentificativo, IlComandoDellaSezione) {
    evento(7, 1, "MA1");
    auto mtele = a.mtele();
    auto rtele = a.teleR();
    rtele->Campo("TRMESE")->ImpostaIntero(11);
    auto telr2 = a.vuoto(34);
    testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
    ucDatiRetributivi s;
    s.ImpostaProprieta("RecordMTele", mtele.get());
    s.ImpostaProprieta("RecordCalGio", calendario.get());
    s.ImpostaProprieta("RecordTelR2", telr2.get());
    a.ospita(s, *rtele, 1);
    bool aperta = false;
    finestreSezioni().eseguiFinestra = [&aperta](QDialog& f) {
        aperta = true;
        auto& d = dynamic_cast<frmAssegIdentEv&>(f);
        digita(d.KalInput(0), "2024-10-30");
        d.cmdOK_Click();
    };
    // Off the calendar page the command is closed: Alt+F9 opens nothing.
    EXPECT_FALSE(s.cmdAssegnIdentif()->isEnabled());
    EXPECT_TRUE(s.KeyUp(120, Qt::AltModifier));
    EXPECT_FALSE(aperta);
    s.Schede()->setCurrentIndex(2);
    EXPECT_TRUE(s.cmdAssegnIdentif()->isEnabled());
    EXPECT_TRUE(s.KeyUp(120, Qt::AltModifier));
    EXPECT_TRUE(aperta);
    EXPECT_EQ(giorno(7, "EV1ID"), "2024-10-30");
    // The grid shows the record again.
    EXPECT_EQ(s.KalGrid()->Valore(7, 9), "2024-10-30");
    EXPECT_EQ(s.KalGrid()->Valore(7, 8), "D");
}

}  // namespace
}  // namespace kal::desk::editor

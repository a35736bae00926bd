// The daily calendar of the pay-data sections: the rows of the month, the events opened one
// after the other, every edit kept in the calendar record, the coverage of a sport worker's
// worked day, the keys and texts of the columns, and the checks of the codes typed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/log_validazione.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

class CalendarioGiornaliero : public ::testing::Test {
  protected:
    void SetUp() override {
        ImpostaTitoloApplicazione("Denunce mensili");
        routine.fnTipoLavoratoreSportSpettacoloW32 = [](const char*) -> int32_t {
            return sportivo ? 1 : 0;
        };
        // The week progressive of a Saturday: its day of the month, enough to tell it apart.
        routine.fnProgressivoSettimanaW32 = [](int, int, int giorno) -> int32_t { return giorno; };
        impostaRoutineEditor(&routine);
        sportivo = false;
        mtele = a.mtele();
        rtele = a.teleR();
        telr2 = a.vuoto(34);
        calendario = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*calendario);
        sbAzzeraCalendarioGiornaliero(*calendario, 3, 2024);
        testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
    }
    void TearDown() override { impostaRoutineEditor(nullptr); }

    void ospita(SezioneLavoratore& s, toolbox::AISRecord& r) {
        s.ImpostaProprieta("RecordMTele", mtele.get());
        s.ImpostaProprieta("RecordCalGio", calendario.get());
        s.ImpostaProprieta("RecordTelR2", telr2.get());
        a.ospita(s, r, 1);
    }
    std::string giorno(int d, const char* suffisso) const {
        return calendario->Campo("R" + std::to_string(d) + suffisso)->Valore();
    }
    void impostaGiorno(int d, const char* suffisso, const char* valore) {
        ASSERT_TRUE(calendario->Campo("R" + std::to_string(d) + suffisso)->ImpostaValore(valore));
    }
    // The user's entry in a cell.
    static void scrivi(ui::KalEdHGrid* g, int riga, int colonna, const std::string& testo) {
        g->item(riga - 1, colonna - 1)->setText(QString::fromStdString(testo));
    }
    static void spunta(ui::KalEdHGrid* g, int riga, bool si) {
        g->item(riga - 1, 3)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    }

    static inline bool sportivo = false;
    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele, rtele, telr2, calendario;
};

TEST_F(CalendarioGiornaliero, UnaRigaPerGiornoDelMese) {
    const struct {
        int mese, anno, righe;
    } casi[] = {{2, 2024, 29}, {2, 2023, 28}, {4, 2024, 30}, {3, 2024, 31}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.anno));
        rtele->Campo("TRMESE")->ImpostaIntero(c.mese);
        rtele->Campo("TRANNO")->ImpostaIntero(c.anno);
        ucDatiRetributivi s;
        ospita(s, *rtele);
        ui::KalEdHGrid* g = s.KalGrid();
        ASSERT_EQ(g->Righe(), c.righe);
        EXPECT_EQ(g->Colonne(), 17);
        EXPECT_EQ(g->Valore(c.righe, 2), std::to_string(c.righe));
    }
    // March 2024: the 2nd is a Saturday, the 3rd a Sunday.
    rtele->Campo("TRMESE")->ImpostaIntero(3);
    rtele->Campo("TRANNO")->ImpostaIntero(2024);
    ucDatiRetributivi s;
    ospita(s, *rtele);
    EXPECT_EQ(s.KalGrid()->Valore(2, 1), "2");
    EXPECT_EQ(s.KalGrid()->Valore(3, 1), "0");
    // The month before a January declaration without its own period: December, 31 days.
    auto precedente = a.teleR("RP");
    precedente->Campo("TRMESE")->ImpostaIntero(1);
    ucDatiRetributivi_P p;
    ospita(p, *precedente);
    EXPECT_EQ(p.KalGrid()->Righe(), 31);
    // Only looked at: no day marked.
    for (int d = 1; d <= 31; ++d)
        EXPECT_NE(giorno(d, "MOD"), "S") << d;
}

TEST_F(CalendarioGiornaliero, GliEventiSiApronoInCascataESiScrivonoNelRecord) {
    impostaGiorno(5, "EV1COD", "MAL");
    impostaGiorno(5, "EV1ORE", "800");
    impostaGiorno(5, "EV2COD", "ASO");
    impostaGiorno(5, "EV3COD", "CGO");
    impostaGiorno(5, "EV3TIP", "A");
    // A second event without a first: shown closed and blank, kept in the record until touched.
    impostaGiorno(6, "EV2COD", "MAL");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    ui::KalEdHGrid* g = s.KalGrid();
    EXPECT_TRUE(g->CellaAbilitata(5, 7));
    EXPECT_TRUE(g->CellaAbilitata(5, 8));
    // The hours as the calendar holds them, in hundredths; an empty slot shows nothing.
    EXPECT_EQ(g->Valore(5, 7), "800");
    EXPECT_EQ(g->Valore(5, 11), "");
    // "ASO" keeps its type closed, its hours, identifier and the next code open.
    EXPECT_FALSE(g->CellaAbilitata(5, 12));
    EXPECT_TRUE(g->CellaAbilitata(5, 11));
    EXPECT_TRUE(g->CellaAbilitata(5, 13));
    EXPECT_TRUE(g->CellaAbilitata(5, 14));
    EXPECT_TRUE(g->Vuota(6, 10));
    EXPECT_FALSE(g->CellaAbilitata(6, 10));
    EXPECT_EQ(giorno(6, "EV2COD"), "MAL");
    // Blanking the first code closes and blanks the whole rest of the day.
    scrivi(g, 5, 6, "");
    for (int c = 7; c <= 17; ++c) {
        EXPECT_FALSE(g->CellaAbilitata(5, c)) << c;
        EXPECT_TRUE(g->Vuota(5, c)) << c;
    }
    for (const char* f : {"EV1COD", "EV1ORE", "EV2COD", "EV3COD", "EV3TIP"})
        EXPECT_TRUE(calendario->Campo(std::string("R5") + f)->Vuoto()) << f;
    EXPECT_EQ(giorno(5, "MOD"), "S");
    EXPECT_EQ(giorno(5, "COMP"), "N");
    EXPECT_FALSE(s.fnCalendarioCompilato());
    spunta(g, 5, true);
    EXPECT_EQ(giorno(5, "LAV"), "S");
    EXPECT_EQ(giorno(5, "COMP"), "S");
    EXPECT_TRUE(s.fnCalendarioCompilato());
    EXPECT_TRUE(s.AltriCampiCompilati(*rtele));
    // Another worker's coverage changes only by hand.
    EXPECT_TRUE(g->Vuota(5, 5));
}

TEST_F(CalendarioGiornaliero, IlGiornoLavoratoDelloSportivoEPagato) {
    sportivo = true;
    impostaGiorno(8, "TIPCOP", "2");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    ui::KalEdHGrid* g = s.KalGrid();
    spunta(g, 7, true);
    EXPECT_EQ(g->Valore(7, 5), "X");
    EXPECT_EQ(giorno(7, "TIPCOP"), "X");
    spunta(g, 8, true);
    EXPECT_EQ(g->Valore(8, 5), "2");
    spunta(g, 8, false);
    EXPECT_TRUE(g->Vuota(8, 5));
    EXPECT_TRUE(calendario->Campo("R8TIPCOP")->Vuoto());
}

TEST_F(CalendarioGiornaliero, SelezionaEDeselezionaTuttiDelloSportivo) {
    // An ordinary worker has no such buttons: Ctrl+F7 on the calendar is passed on.
    {
        ucDatiRetributivi s;
        ospita(s, *rtele);
        s.Schede()->setCurrentIndex(2);
        EXPECT_TRUE(s.cmdCheckAll()->isHidden());
        EXPECT_FALSE(s.KeyUp(118, Qt::ControlModifier));
    }
    sportivo = true;
    impostaGiorno(6, "TIPCOP", "2");
    ucDatiRetributivi s;
    s.ImpostaProprieta("RecordMTele", mtele.get());
    s.ImpostaProprieta("RecordCalGio", calendario.get());
    s.ImpostaProprieta("RecordTelR2", telr2.get());
    a.ospita(s, *rtele, 0);
    s.Schede()->setCurrentIndex(2);
    ASSERT_FALSE(s.cmdCheckAll()->isHidden());
    ASSERT_TRUE(s.cmdCheckAll()->isEnabled());
    EXPECT_TRUE(s.KeyUp(118, Qt::ControlModifier));
    ui::KalEdHGrid* g = s.KalGrid();
    // March 2024: Friday the 1st, Saturday the 2nd, Sunday the 3rd, Wednesday the 6th.
    EXPECT_TRUE(g->Spuntata(1, 4));
    EXPECT_EQ(g->Valore(1, 5), "X");
    EXPECT_FALSE(g->Spuntata(2, 4));
    EXPECT_EQ(g->Valore(2, 5), "X");
    EXPECT_FALSE(g->Spuntata(3, 4));
    EXPECT_EQ(g->Valore(3, 5), "0");
    EXPECT_EQ(g->Valore(6, 5), "2");
    EXPECT_EQ(giorno(3, "MOD"), "S");
    // Deselecting clears every coverage, the weekend codes included.
    EXPECT_TRUE(s.KeyUp(119, Qt::ControlModifier));
    for (int d = 1; d <= 31; ++d) {
        EXPECT_FALSE(g->Spuntata(d, 4)) << d;
        EXPECT_TRUE(g->Vuota(d, 5)) << d;
    }
}

TEST_F(CalendarioGiornaliero, TastiTestiEAiutoDelleColonne) {
    ucDatiRetributivi s;
    ospita(s, *rtele);
    const struct {
        int colonna;
        const char* testo;
    } casi[] = {{4, "F1;Help;F1;True|"},
                {5, "F5;Lista per codice;F5;True|"},
                {10, "F5;Lista per codice;F5;True|"},
                {16, "F5;Lista per codice;F5;True|"},
                {7, "Pronto"},
                {2, "Pronto"},
                {-1, "Pronto"}};
    for (const auto& c : casi) {
        s.sbMostraAzioniColonna(c.colonna);
        EXPECT_EQ(a.ospite->stato, c.testo) << c.colonna;
    }
    EXPECT_TRUE(s.fnTastoAzioneColonna("F5", 5));
    EXPECT_FALSE(s.fnTastoAzioneColonna("F2", 5));
    EXPECT_FALSE(s.fnTastoAzioneColonna("F5", 7));
    EXPECT_FALSE(s.fnTastoAzioneColonna("F1", 4));
    s.KalGrid()->Posiziona(3, 4);
    EXPECT_EQ(s.KalGrid_KalHelp(), 26);
    s.KalGrid()->Posiziona(3, 6);
    EXPECT_EQ(s.KalGrid_KalHelp(), 0);
    // The month before has no help key on "Lav.".
    auto precedente = a.teleR("RP");
    ucDatiRetributivi_P p;
    ospita(p, *precedente);
    p.sbMostraAzioniColonna(4);
    EXPECT_EQ(a.ospite->stato, "Pronto");
    // The leave identifier follows a first event "MA1" on the calendar page only.
    impostaGiorno(9, "EV1COD", "MA1");
    s.sbCalendarioDaRecord();
    EXPECT_FALSE(s.fnEsisteEventoMA1());
    s.Schede()->setCurrentIndex(2);
    EXPECT_TRUE(s.fnEsisteEventoMA1());
}

TEST_F(CalendarioGiornaliero, ControlliDeiCodiciDelGiorno) {
    impostaGiorno(3, "TIPCOP", "Q");
    impostaGiorno(4, "EV1COD", "ZZZ");
    impostaGiorno(5, "EV1COD", "CGO");
    impostaGiorno(5, "EV1TIP", "W");
    // A wrong second event after an empty first one is not looked at.
    impostaGiorno(6, "EV2COD", "ZZZ");
    rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    // The month's workable hours, which a wage-supplement event asks for.
    ASSERT_TRUE(rtele->Campo("TRRORELAV")->ImpostaValore("16800"));
    prova::tabella("/usr/lav/base/tipol", {{0, 0, 1}, {1, 0, 3}},
                   {prova::riga(1024, {{0, "L"}, {1, "0  "}})});
    ucDatiRetributivi s;
    ospita(s, *rtele);
    cValidate cVal;
    desk::prova::LogRegistrato log;
    EXPECT_FALSE(s.IUCGest_Validate(cVal));
    std::vector<std::string> testi;
    for (const auto& m : cVal.Log().messaggi())
        testi.push_back(m.testo);
    const std::string sez = "(Denunce individuali - Dati retributivi)";
    EXPECT_EQ(testi,
              (std::vector<std::string>{
                  "Tipo copertura giornaliera " + sez +
                      "(Calendario giornaliero riga 3): valore non valido",
                  "Codice evento 1 " + sez + "(Calendario giornaliero riga 4): valore non valido",
                  "Tipo evento 1 " + sez + "(Calendario giornaliero riga 5): valore non valido"}));
    EXPECT_EQ(cVal.ctl(), s.KalGrid());
    EXPECT_EQ(cVal.Riga(), 3);
    EXPECT_EQ(cVal.Colonna(), 5);
    EXPECT_EQ(cVal.nTab(), 2);
}

// An event's identifier of kind "C" is the child's tax code, that of a leave to assist a disabled
// person (MV4, MV5) the tax code of the person assisted: a wrong one is refused on its cell, a
// right one passes, and an identifier of another kind is no tax code.
TEST_F(CalendarioGiornaliero, CodiceFiscaleDelBambinoNelGiorno) {
    for (const int giorno : {4, 5, 6}) {
        impostaGiorno(giorno, "EV1COD", "MA2");
        impostaGiorno(giorno, "EV1TIP", "C");
        impostaGiorno(giorno, "EV1ID", "RSSLCU10P14F205G");
    }
    impostaGiorno(5, "EV2COD", "MA2");
    impostaGiorno(5, "EV2TIP", "C");
    impostaGiorno(5, "EV2ID", "RSSLCU10P14F205K");
    impostaGiorno(6, "EV1TIP", "A");
    impostaGiorno(6, "EV1ID", "2024000000000101");
    impostaGiorno(7, "EV1COD", "MV4");
    impostaGiorno(7, "EV1ID", "BNCLRA70D45F205X");
    impostaGiorno(8, "EV1COD", "MV5");
    impostaGiorno(8, "EV1ID", "BNCLRA70D45F205");
    rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    prova::tabella("/usr/lav/base/tipol", {{0, 0, 1}, {1, 0, 3}},
                   {prova::riga(1024, {{0, "L"}, {1, "0  "}})});
    ucDatiRetributivi s;
    ospita(s, *rtele);
    cValidate cVal;
    desk::prova::LogRegistrato log;
    EXPECT_FALSE(s.IUCGest_Validate(cVal));
    std::vector<std::string> testi;
    for (const auto& m : cVal.Log().messaggi())
        testi.push_back(m.testo);
    EXPECT_EQ(testi, (std::vector<std::string>{
                         "Id. 2 (Denunce individuali - Dati retributivi)(Calendario giornaliero "
                         "riga 5): valore non valido \"RSSLCU10P14F205K\" (carattere di controllo "
                         "errato: atteso G)",
                         "Id. 1 (Denunce individuali - Dati retributivi)(Calendario giornaliero "
                         "riga 8): valore non valido \"BNCLRA70D45F205\" (di 15 caratteri: un "
                         "codice ne ha 16, o 11 cifre)"}));
    EXPECT_EQ(cVal.ctl(), s.KalGrid());
    EXPECT_EQ(cVal.Riga(), 5);
    EXPECT_EQ(cVal.Colonna(), 13);
    EXPECT_EQ(cVal.nTab(), 2);
}

TEST_F(CalendarioGiornaliero, AiutoDellaGrigliaEGuidaDelleCoperture) {
    std::vector<std::pair<std::string, int32_t>> aperte;
    impostaPresentatoreGuida(
        [&aperte](const std::string& f, int32_t n) { aperte.emplace_back(f, n); });
    // An ordinary worker's calendar has no guide to the day coverage.
    {
        ucDatiRetributivi s;
        ospita(s, *rtele);
        EXPECT_TRUE(s.lblInfoCopGiorn()->isHidden());
    }
    sportivo = true;
    ucDatiRetributivi s;
    ospita(s, *rtele);
    EXPECT_FALSE(s.lblInfoCopGiorn()->isHidden());
    // Without the setting naming its help file the guide opens nothing.
    env::impostaImpostazione(ucDatiRetributivi::IMPOSTAZIONE_GUIDA_COPERTURA, "");
    s.lblInfoCopGiorn_Click();
    EXPECT_TRUE(aperte.empty());
    env::impostaImpostazione(ucDatiRetributivi::IMPOSTAZIONE_GUIDA_COPERTURA, "coperture.chm");
    emit s.lblInfoCopGiorn()->linkActivated("#");
    EXPECT_EQ(aperte, (std::vector<std::pair<std::string, int32_t>>{{"coperture.chm", 2200}}));
    env::impostaImpostazione(ucDatiRetributivi::IMPOSTAZIONE_GUIDA_COPERTURA, "");
    impostaPresentatoreGuida({});
    // F1 on the calendar asks for the topic of its current column: 26 on "Lav.", none elsewhere.
    GuidaHtml guida{"lavmente.chm", 7};
    s.IUCGest_HtmlHelp(&guida);
    s.Schede()->setCurrentIndex(2);
    a.ospite->activateWindow();
    s.KalGrid()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), s.KalGrid());
    const struct {
        int colonna, argomento;
    } casi[] = {{4, 26}, {6, 0}};
    for (const auto& c : casi) {
        s.KalGrid()->Posiziona(3, c.colonna);
        s.KeyUp(112, Qt::NoModifier);
        EXPECT_EQ(guida.argomento, c.argomento) << c.colonna;
        EXPECT_EQ(s.KalGrid()->property("HelpContextID").toInt(), c.argomento) << c.colonna;
    }
}

}  // namespace
}  // namespace kal::desk::editor

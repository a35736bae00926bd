// The pay variations and the additional information of the worker's month: the row dialogs with
// their rules and checks, the lists of the pay-data section with their numbering, and the
// reconciliation postings a change sends to the editor.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/record_oggetto_prova.hpp"

namespace kal::desk::editor {
namespace {

using prova::digita;

using testing::valore;

// The texts of the faults shown by the dialog's last check.
std::vector<std::string> errori(const desk::prova::LogRegistrato& log) {
    std::vector<std::string> testi;
    if (!log.mostrati.empty())
        for (const auto& m : log.mostrati.back())
            testi.push_back(m.testo);
    return testi;
}

class VariazioniRetributive : public ::testing::Test {
  protected:
    void SetUp() override {
        ImpostaTitoloApplicazione("Denunce mensili");
        impostaRoutineEditor(&routine);
        mtele = a.mtele();
        rtele = a.teleR();
        telr2 = a.vuoto(34);
        calendario = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*calendario);
        sbAzzeraCalendarioGiornaliero(*calendario, 3, 2024);
        testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
        rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    }
    void TearDown() override {
        finestreSezioni().eseguiDialogo = nullptr;
        impostaRoutineEditor(nullptr);
    }

    void ospita(SezioneLavoratore& s) {
        s.ImpostaProprieta("RecordMTele", mtele.get());
        s.ImpostaProprieta("RecordCalGio", calendario.get());
        s.ImpostaProprieta("RecordTelR2", telr2.get());
        a.ospita(s, *rtele, 1);
    }

    // The additional-information dialog of the row loaded as its section opens it: 0 a new row,
    // 1 a change.
    void carica(frmInsModInfoAgg& d, toolbox::AISRecord& r, int32_t imVar) const {
        d.Record(&r);
        d.RecordTeleR(rtele.get());
        d.ImVar(imVar);
        d.Form_Load();
    }
    // A row of tele_rv of the worker: kind letter, period, progressive.
    std::unique_ptr<toolbox::AISRecord> riga(const char* tipo, int progressivo, int anno = 2024,
                                             int mese = 3, int elemento = 1) const {
        auto r = a.vuoto(tipo[0] == 'K' ? 36 : 9);
        r->Campo("TRVTR_PER")->ImpostaValore(tipo);
        r->Campo("TRVANNO")->ImpostaIntero(anno);
        r->Campo("TRVMESE")->ImpostaIntero(mese);
        r->Campo("TRVMATRINPS")->ImpostaValore(prova::POSIZIONE);
        r->Campo("TRVCFDIP")->ImpostaValore(prova::CF);
        r->Campo("TRVNUMELE")->ImpostaIntero(elemento);
        r->Campo("TRVDATRET")->ImpostaIntero(1);
        r->Campo("TRVPROREC")->ImpostaIntero(progressivo);
        return r;
    }
    void variazione(int progressivo, const char* causale, const char* contributo) {
        auto r = riga("AC", progressivo);
        r->Campo("TRV_ANNO")->ImpostaIntero(2023);
        r->Campo("TRVDAL")->ImpostaIntero(11);
        r->Campo("TRVVRCAUS")->ImpostaValore(causale);
        r->Campo("TRVVRIMPO")->ImpostaValore("100");
        r->Campo("TRVVRCONTR")->ImpostaValore(contributo);
        a.aggiungi("tele_rv", *r);
    }
    void informazione(int progressivo, const char* codice, const char* importo) {
        auto r = riga("KC", progressivo);
        r->Campo("TRVKINFOCAUS")->ImpostaValore(codice);
        r->Campo("TRVKINFOID")->ImpostaValore("RIF");
        r->Campo("TRVKINFOANNO")->ImpostaIntero(2024);
        r->Campo("TRVKINFOMESE")->ImpostaIntero(3);
        r->Campo("TRVKINFOIMPO")->ImpostaValore(importo);
        a.aggiungi("tele_rv", *r);
    }

    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele, rtele, telr2, calendario;
};

TEST_F(VariazioniRetributive, LaCausaleDecideIlContributo) {
    // A stored row with a cause that moves only the taxable amount: its contribution goes, and
    // "Annulla" gives it back.
    auto r = riga("AC", 1);
    r->Campo("TRVVRCAUS")->ImpostaValore("DIMIMP");
    r->Campo("TRVVRCONTR")->ImpostaValore("12");
    const std::string prima = r->Buffer();
    frmVariazioneRetributiva d;
    d.Record(r.get());
    EXPECT_FALSE(d.KalInput(18)->isEnabled());
    EXPECT_TRUE(r->Campo("TRVVRCONTR")->Vuoto());
    d.Annulla();
    EXPECT_EQ(r->Buffer(), prima);
    // "FERIE " keeps its contribution; to "AUMIMP" and back the contribution closes empty and
    // opens empty.
    r->Campo("TRVVRCAUS")->ImpostaValore("FERIE");
    frmVariazioneRetributiva d2;
    d2.Record(r.get());
    EXPECT_TRUE(d2.KalInput(18)->isEnabled());
    EXPECT_EQ(*core::Dec::daTesto(valore(*r, "TRVVRCONTR")), *core::Dec::daTesto("12"));
    digita(d2.KalInput(0), "AUMIMP");
    EXPECT_FALSE(d2.KalInput(18)->isEnabled());
    EXPECT_TRUE(r->Campo("TRVVRCONTR")->Vuoto());
    digita(d2.KalInput(0), "FERIE");
    EXPECT_TRUE(d2.KalInput(18)->isEnabled());
    EXPECT_TRUE(r->Campo("TRVVRCONTR")->Vuoto());
}

TEST_F(VariazioniRetributive, ControlliDelleDueVariabili) {
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0));
    struct Caso {
        const char* nome;
        bool incluse;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"vuota, inclusa", true, {},
         {"Anno: campo obbligatorio", "Mese: campo obbligatorio", "Causale: campo obbligatorio",
          "Imponibile: campo obbligatorio", "Contributo: campo obbligatorio"}},
        {"vuota, esclusa", false, {},
         {"Anno: campo obbligatorio", "Mese: campo obbligatorio", "Causale: campo obbligatorio",
          "Imponibile: campo obbligatorio", "Contributo: campo obbligatorio"}},
        // Each qualification against its own section: a part-time code is no Qualifica1.
        {"qualifiche", true,
         {{"TRV_ANNO", "2023"}, {"TRVDAL", "11"}, {"TRVVRCAUS", "AUMIMP"}, {"TRVVRIMPO", "50"},
          {"TRVVRINQQUA1", "P"}, {"TRVVRINQQUA2", "P"}, {"TRVVRINQTIPCON", "ZZ"}},
         {"Qualifica1: valore non valido", "Tipo contribuzione: valore non valido"}},
        {"causale ignota", true,
         {{"TRV_ANNO", "2023"}, {"TRVDAL", "11"}, {"TRVVRCAUS", "XYZ"}, {"TRVVRIMPO", "50"},
          {"TRVVRCONTR", "5"}},
         {"Causale: valore non valido"}},
        {"causale inclusa non ammessa fra le escluse", false,
         {{"TRV_ANNO", "2023"}, {"TRVDAL", "11"}, {"TRVVRCAUS", "AUMIMP"}, {"TRVVRIMPO", "50"},
          {"TRVVRCONTR", "5"}},
         {"Causale: valore non valido"}},
        {"ROL in regola", false,
         {{"TRV_ANNO", "2023"}, {"TRVDAL", "11"}, {"TRVVRCAUS", "ROL"}, {"TRVVRIMPO", "50"},
          {"TRVVRCONTR", "5"}},
         {}},
        {"MANCE in regola", true,
         {{"TRV_ANNO", "2023"}, {"TRVDAL", "11"}, {"TRVVRCAUS", "MANCE"}, {"TRVVRIMPO", "50"},
          {"TRVVRCONTR", "5"}, {"TRVVRINQQUA1", "1"}, {"TRVVRINQQUA2", "F"}},
         {}},
    };
    int progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = riga(c.incluse ? "AC" : "MC", ++progressivo);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        std::unique_ptr<DialogoRiga> d;
        if (c.incluse)
            d = std::make_unique<frmVariazioneRetributiva>();
        else
            d = std::make_unique<frmVariazioneRetributiva2>();
        for (const auto& [nome, valore] : c.valori)
            ASSERT_TRUE(r->Campo(nome)->ImpostaValore(valore)) << nome;
        d->Record(r.get());
        desk::prova::LogRegistrato log;
        d->Conferma();
        EXPECT_EQ(errori(log), c.attesi);
    }
    // Only the two good rows were written.
    EXPECT_EQ(a.conta("tele_rv"), 2);
}

TEST_F(VariazioniRetributive, ListeDelleTabelleDiInquadramento) {
    prova::tabelleInquadramento();
    auto r = riga("AC", 1);
    frmVariazioneRetributiva d;
    d.CodiceAzienda(1);
    d.Record(r.get());
    testing::ListaScriptata lista;
    // Each input lists its own table (a qualification only the rows of its section, the INPS
    // positions only the company's), and the chosen code reaches the row.
    const struct {
        int input;
        const char* scelta;
        std::size_t righe;
        const char* campo;
        const char* atteso;
    } casi[] = {{3, "5", 3, "TRVVRINQQUA1", "5"},
                {1, "P", 2, "TRVVRINQQUA2", "P"},
                {2, "D", 2, "TRVVRINQQUA3", "D"},
                {4, "J3", 2, "TRVVRINQTIPCON", "J3"},
                {5, "ST", 2, "TRVVRINQTIPLAV", "ST"},
                {6, "5512345678", 2, "TRVVRINQMATR", "5512345678"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        lista.scegli = c.scelta;
        emit d.KalInput(c.input)->KalAzione(c.input, "F5");
        EXPECT_EQ(lista.righe.size(), c.righe);
        EXPECT_EQ(valore(*r, c.campo), c.atteso);
    }
    EXPECT_EQ(lista.titolo, "Posizioni INPS");
    // Left without a choice, the code stays; F4 on the worker type is the static list instead.
    lista.scegli.clear();
    const int aperture = lista.aperture;
    emit d.KalInput(3)->KalAzione(3, "F5");
    EXPECT_EQ(valore(*r, "TRVVRINQQUA1"), "5");
    EXPECT_EQ(lista.aperture, aperture + 1);
    // The worker type of the month's pay data: F5 the table too.
    ucDatiRetributivi s;
    ospita(s);
    lista.scegli = "ST";
    emit s.KalInput(0)->KalAzione(0, "F5");
    EXPECT_EQ(lista.titolo, "Tipo lavoratore");
    EXPECT_EQ(valore(*rtele, "TRRTIPLAV"), "ST");
}

TEST_F(VariazioniRetributive, ElencoIncluseNumeraEPostaLaClasseDellaCausale) {
    variazione(1, "MANMAS", "10");
    variazione(2, "AUMMAS", "5");
    variazione(5, "FERIE", "7");
    ucDatiRetributivi s;
    ospita(s);
    ElencoDettaglio& e = s.Elenco(0);
    EXPECT_EQ(e.lista->RowCount(), 3);
    EXPECT_EQ(s.fnCercaUltimoRigoVarRet("A"), 6);
    EXPECT_EQ(s.fnCercaUltimoRigoVarRet("M"), 1);
    EXPECT_EQ(s.fnCercaUltimoRigoVarRet("K"), 1);
    const auto nuova = [](const char* causale, const char* contributo) {
        return [=](DialogoRiga& d) {
            auto& v = dynamic_cast<frmVariazioneRetributiva&>(d);
            digita(v.KalInput(0), causale);
            digita(v.KalInput(16), "2023");
            v.KalCombo()->setCurrentIndex(10);
            emit v.KalCombo()->activated(10);
            digita(v.KalInput(17), "40");
            if (contributo != nullptr) digita(v.KalInput(18), contributo);
            v.Conferma();
        };
    };
    // A MANMAS row: the posting carries the MANMAS and AUMMAS contributions only (10 + 5 + 3).
    finestreSezioni().eseguiDialogo = nuova("MANMAS", "3");
    const std::string tmp = rtele->Campo("TMPBROWSE")->Valore();
    s.Schede()->setCurrentIndex(0);
    EXPECT_TRUE(s.KeyUp(119, Qt::ControlModifier));
    EXPECT_EQ(e.lista->RowCount(), 4);
    EXPECT_NE(rtele->Campo("TMPBROWSE")->Valore(), tmp);
    auto& poste = a.ospite->poste;
    ASSERT_EQ(poste.size(), 1u);
    EXPECT_EQ(poste[0].codice, "11  ");
    EXPECT_EQ(poste[0].coppia, "TRVVRCAUS|TRVVRCONTR");
    EXPECT_EQ(poste[0].causale, "MANMAS");
    EXPECT_EQ(*core::Dec::daTesto(poste[0].importo), *core::Dec::daTesto("18"));
    // An ordinary cause with no contribution: the other class (7), written at number 7.
    finestreSezioni().eseguiDialogo = nuova("AUMIMP", nullptr);
    e.ButtonClick("Nuovo");
    ASSERT_EQ(poste.size(), 2u);
    EXPECT_EQ(poste[1].causale, "AUMIMP");
    EXPECT_EQ(*core::Dec::daTesto(poste[1].importo), *core::Dec::daTesto("7"));
    EXPECT_EQ(s.fnCercaUltimoRigoVarRet("A"), 8);
    // A cancelled dialog writes and posts nothing.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) { d.Annulla(); };
    e.ButtonClick("Nuovo");
    EXPECT_EQ(e.lista->RowCount(), 5);
    EXPECT_EQ(poste.size(), 2u);
    // Deleting the AUMMAS row posts what is left of its class (10 + 3).
    for (int r = 1; r <= e.lista->RowCount(); ++r) {
        e.lista->SelectRow(r);
        if (valore(*e.lista->Record(), "TRVVRCAUS") == "AUMMAS") break;
    }
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    e.ButtonClick("Elimina");
    EXPECT_TRUE(prompt.esaurito());
    ASSERT_EQ(poste.size(), 3u);
    EXPECT_EQ(poste[2].causale, "AUMMAS");
    EXPECT_EQ(*core::Dec::daTesto(poste[2].importo), *core::Dec::daTesto("13"));
    EXPECT_EQ(e.lista->RowCount(), 4);
}

TEST_F(VariazioniRetributive, InformazioniAggiuntiveInQuadratura) {
    // The engine says which codes count in the reconciliation: here FRBI.
    routine.fnIsCodiceInformazioniAggiuntivePerQuadraturaW32 = [](const char* c) -> int32_t {
        return std::string(c) == "FRBI" ? 1 : 0;
    };
    informazione(1, "FRBI", "30");
    informazione(2, "FRBI", "20");
    ucDatiRetributivi s;
    ospita(s);
    ElencoDettaglio& e = s.Elenco(2);
    ASSERT_EQ(e.lista->RowCount(), 2);
    EXPECT_EQ(e.nuovo->toolTip().toStdString(), "Nuovo (Shift+F8)");
    auto& poste = a.ospite->poste;
    // Deleting one of the two rows posts the other's amount.
    e.lista->SelectRow(1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    e.ButtonClick("Elimina");
    ASSERT_EQ(poste.size(), 1u);
    EXPECT_EQ(poste[0].coppia, "TRVKINFOCAUS|TRVKINFOIMPO");
    EXPECT_EQ(poste[0].causale, "FRBI");
    EXPECT_EQ(*core::Dec::daTesto(poste[0].importo), *core::Dec::daTesto("20"));
    EXPECT_FALSE(poste[0].elimina);
    // Deleting the last one posts zero and clears the entry.
    e.lista->SelectRow(1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    e.ButtonClick("Elimina");
    ASSERT_EQ(poste.size(), 2u);
    EXPECT_TRUE(core::Dec::daTesto(poste[1].importo)->zero());
    EXPECT_TRUE(poste[1].elimina);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(e.modifica->isEnabled());
    EXPECT_FALSE(e.elimina->isEnabled());
}

TEST_F(VariazioniRetributive, EscluseDiPeriodiSuccessiviNonSiVedono) {
    const struct {
        int anno, mese, elemento;
        bool vista;
    } righe[] = {{2023, 12, 1, true}, {2024, 3, 1, true}, {2024, 2, 3, true},
                 {2025, 1, 1, false}, {2024, 4, 1, false}, {2024, 3, 2, false}};
    int progressivo = 0;
    for (const auto& r : righe) {
        auto v = riga("MC", ++progressivo, r.anno, r.mese, r.elemento);
        v->Campo("TRVVRCAUS")->ImpostaValore("FERIE");
        a.aggiungi("tele_rv", *v);
    }
    ucDatiRetributivi s;
    ospita(s);
    EXPECT_EQ(s.Elenco(3).lista->RowCount(), 3);
    EXPECT_EQ(s.Elenco(0).lista->RowCount(), 0);
}

TEST_F(VariazioniRetributive, DialogoInformazioniEEsoneri) {
    EXPECT_EQ(frmInsModInfoAgg::fnSuffissoMese(1), "G");
    EXPECT_EQ(frmInsModInfoAgg::fnSuffissoMese(4), "A");
    EXPECT_EQ(frmInsModInfoAgg::fnSuffissoMese(11), "11");
    // A new row never shows the exemption figures, even for an exemption cause.
    auto r = riga("KC", 1);
    r->Campo("TRVKINFOCAUS")->ImpostaValore("DOVI");
    r->Campo("TRVKINFOANNO")->ImpostaIntero(2024);
    r->Campo("TRVKINFOMESE")->ImpostaIntero(3);
    {
        frmInsModInfoAgg d;
        carica(d, *r, 0);
        EXPECT_TRUE(d.fraEsoIncVari()->isHidden());
    }
    // A change of the declaration's month shows them with its running totals.
    {
        frmInsModInfoAgg d;
        carica(d, *r, 1);
        EXPECT_FALSE(d.fraEsoIncVari()->isHidden());
        EXPECT_FALSE(d.fraProgressivi()->isHidden());
        EXPECT_FALSE(d.cmdDettaglio()->isHidden());
        EXPECT_TRUE(d.KalInput(0)->isEnabled());
    }
    // An earlier month: no running totals, no detail.
    r->Campo("TRVKINFOCAUS")->ImpostaValore("GI36");
    r->Campo("TRVKINFOMESE")->ImpostaIntero(2);
    {
        frmInsModInfoAgg d;
        carica(d, *r, 1);
        EXPECT_FALSE(d.fraEsoIncVari()->isHidden());
        EXPECT_TRUE(d.fraProgressivi()->isHidden());
        EXPECT_TRUE(d.cmdDettaglio()->isHidden());
    }
    // The cause opens the other inputs; the amount still due only for NC23 and NE23; clearing
    // the cause empties them all, and the check lists every fault.
    r->Campo("TRVKINFOCAUS")->ImpostaValore("NC23");
    r->Campo("TRVKINFORESIDUO")->ImpostaValore("9");
    frmInsModInfoAgg d;
    d.Record(r.get());
    d.RecordTeleR(rtele.get());
    d.Form_Load();
    EXPECT_TRUE(d.KalInput(11)->isEnabled());
    digita(d.KalInput(0), "0035");
    EXPECT_FALSE(d.KalInput(11)->isEnabled());
    EXPECT_TRUE(r->Campo("TRVKINFORESIDUO")->Vuoto());
    EXPECT_EQ(d.lblDescCausale()->text().toStdString(), "Assegni nucleo familiare correnti");
    digita(d.KalInput(0), "");
    for (int i : {1, 2, 5, 3, 11})
        EXPECT_FALSE(d.KalInput(i)->isEnabled()) << i;
    EXPECT_FALSE(d.KalCombo()->isEnabled());
    EXPECT_TRUE(r->Campo("TRVKINFOMESE")->Vuoto());
    EXPECT_TRUE(d.lblDescCausale()->text().isEmpty());
    desk::prova::LogRegistrato log;
    d.Conferma();
    EXPECT_EQ(errori(log), (std::vector<std::string>{"Codice causale: campo obbligatorio",
                                                      "Motivo: campo obbligatorio",
                                                      "Anno: campo obbligatorio",
                                                      "Mese: campo obbligatorio",
                                                      "Importo: campo obbligatorio"}));
}

// A row of an earlier month shows that month's exemption columns of the pay record: November's
// ("_11") for a November 2023 row, not March's ("_M"). The employer's contributions 330.00 (33%
// of 1,000.00) against a theoretical exemption of 275.00: 275.00 exempted, 55.00 in excess.
TEST_F(VariazioniRetributive, UnaRigaDiNovembreMostraLeColonneDiNovembre) {
    // The monthly columns the catalogue does not place: laid after the record, by name.
    int dopo = rtele->Lunghezza();
    const std::pair<const char*, const char*> colonne[] = {
        {"TRESO190TEO_11", "275.00"}, {"TRESO190AZI_11", "330.00"}, {"TRESO190ESO_11", "275.00"},
        {"TRESO190COMP_11", "55.00"}, {"TRESO190TEO_M", "999.00"},  {"TRESO190AZI_M", "999.00"},
        {"TRESO190ESO_M", "999.00"},  {"TRESO190COMP_M", "999.00"}};
    for (const auto& [campo, valore] : colonne) {
        rtele->AggiungiCampo(campo, 5, dopo, 7, 12, 2);
        dopo += 7;
        rtele->Campo(campo)->ImpostaValore(valore);
    }
    auto r = riga("KC", 1);
    r->Campo("TRVKINFOCAUS")->ImpostaValore("GI36");
    r->Campo("TRVKINFOANNO")->ImpostaIntero(2023);
    r->Campo("TRVKINFOMESE")->ImpostaIntero(11);
    frmInsModInfoAgg d;
    carica(d, *r, 1);
    ASSERT_FALSE(d.fraEsoIncVari()->isHidden());
    // Importo teorico, Contributi azienda, Importo esonero, Ecced.complessiva, in the frame's
    // whole euros.
    const std::pair<int, const char*> figure[] = {{0, "275"}, {2, "330"}, {3, "275"}, {12, "55"}};
    for (const auto& [display, atteso] : figure) {
        ASSERT_NE(d.KalDisplay(display), nullptr) << display;
        EXPECT_EQ(d.KalDisplay(display)->text().toStdString(), atteso) << display;
    }
}

}  // namespace
}  // namespace kal::desk::editor

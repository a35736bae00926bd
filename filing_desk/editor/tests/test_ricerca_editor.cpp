// The editor's section search and side column: the work file filtered to the loaded tree, the
// jump that ticks a section only to open it, the unticking of such a section left unchanged, the
// placement of a found text's tab pages, the layout of the column by kind, the indexing panel of
// the debug switch, and the window's own toolbar when shown by link.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/editor/uc_grid_ricerca.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

// A section with two tab pages, a text on the second one and an input on a pay-data field; its
// validation answers as the test says, and it records the placements it is asked for.
class SezioneSchede : public ControlloSezione {
  public:
    SezioneSchede() {
        dichiaraProprieta("RecordMTele");
        dichiaraProprieta("RecordTelR2");
        dichiaraProprieta("RecordCalGio");
        schede = new QTabWidget(this);
        schede->setObjectName("SSTab");
        auto* prima = new QWidget;
        auto* seconda = new QWidget;
        schede->addTab(prima, "Generale");
        schede->addTab(seconda, "Appaltatore");
        new QLabel("Codice fiscale appaltatore", seconda);
        tipo = new ui::KalInput(prima);
        tipo->setObjectName("txtTipoLavoratore");
        tipo->KalMacro("TRRTIPLAV");
        tipo->KalLenL(2);
    }
    bool IUCGest_Validate(cValidate& cVal) override {
        if (valida) return true;
        cVal.Log().Aggiungi(2, "Gestione appalti - Tipo lavoratore: campo obbligatorio");
        return false;
    }
    void IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) override {
        nTab.push_back(cVal.nTab());
        arraySSTab.push_back(cVal.arraySSTab());
        ControlloSezione::IUCGest_OnSettaFocusCampoErrato(cVal);
    }
    static inline bool valida = true;
    static inline std::vector<int32_t> nTab;
    static inline std::vector<std::vector<int32_t>> arraySSTab;
    QTabWidget* schede;
    ui::KalInput* tipo;

  protected:
    void selezionaPagina(int livello, int32_t pagina) override {
        if (livello == 0) schede->setCurrentIndex(pagina);
    }
};

class RicercaEditor : public ::testing::Test {
  protected:
    static constexpr const char* CLASSI[] = {"KalFilingDesk.ucGestAppalti",
                                             "KalFilingDesk.ucDatiRetributivi",
                                             "KalFilingDesk.ucExDmagDatRet"};
    void SetUp() override {
        sostitute = std::make_unique<prova::SezioniSostituite>(
            std::initializer_list<const char*>{CLASSI[0], CLASSI[1], CLASSI[2]},
            [] { return std::make_unique<SezioneSchede>(); });
        SezioneSchede::valida = true;
        SezioneSchede::nTab.clear();
        SezioneSchede::arraySSTab.clear();
    }
    void TearDown() override { sostitute.reset(); }
    std::unique_ptr<prova::SezioniSostituite> sostitute;

    // The index of the employees' kind, as the program installs it.
    void scriviIndice(char tipo, const std::string& testo) {
        const std::string cartella = mese.radice.programmi() + "/wlav";
        std::filesystem::create_directories(cartella);
        std::ofstream(cartella + "/lavmente_" + tipo + ".srch", std::ios::binary) << testo;
    }
    std::unique_ptr<frmLavMenTel> apriDipendente() {
        auto e = mese.apriEditor();
        e->ClsChildApp(&contesto);
        EXPECT_TRUE(
            prova::MeseDitta::digitaChiave(*e, "D", prova::POSIZIONE, prova::CF_DIPENDENTE, 1, 2));
        prova::attendi(260);
        return e;
    }
    static void selezionaNodo(frmLavMenTel& e, const char* chiave) {
        e.Albero()->setCurrentItem(e.NodoDaChiave(chiave));
        e.tmrTreeView().start();
        prova::attendi(260);
    }
    static char flag(const frmLavMenTel& e, const char* chiave) {
        const int p = e.PosizioneQuadro(e.IndiceNodo(e.NodoDaChiave(chiave)));
        return e.FlagSezioni(false)[static_cast<std::size_t>(p - 1)];
    }

    prova::MeseDitta mese;
    shell::ClsClientApplication contesto;
};

const char* const INDICE_DIPENDENTI =
    "@STRINGS\r\n"
    "Dati retributivi\\Gestione appalti~GestAppalti|Codice fiscale appaltatore|1\r\n"
    "\r\n"
    "   \r\n"
    "Dati retributivi~datiretributivi|Tipo lavoratore|1\r\n"
    "Denuncia ex DMAG~ExDmagDatRet|Giornate|1\r\n"
    "riga senza tilde|testo|1\r\n"
    "@STRINGS\r\n";

TEST_F(RicercaEditor, FileDiLavoroConLeSoleSezioniDellAlbero) {
    testing::PromptScriptato prompt;
    scriviIndice('D', INDICE_DIPENDENTI);
    auto e = apriDipendente();
    prova::premi(*e, Qt::Key_F, Qt::ControlModifier);
    ASSERT_FALSE(e->GrigliaRicerca()->isHidden());
    EXPECT_TRUE(e->GrigliaRicerca()->Attivo());
    // Another kind's section and the line without a node key stay out; a key that differs only
    // in letter case stays in; blank lines go; every line ends with CR LF.
    EXPECT_EQ(desk::prova::contenutoFile(e->FileRicerca()),
              "@STRINGS\r\n"
              "Dati retributivi\\Gestione appalti~GestAppalti|Codice fiscale appaltatore|1\r\n"
              "Dati retributivi~datiretributivi|Tipo lavoratore|1\r\n"
              "@STRINGS\r\n");
    EXPECT_EQ(e->GrigliaRicerca()->NumeroRisultati(), 2);
    EXPECT_TRUE(e->fnEsisteNodoChiave("gestappalti"));
    EXPECT_FALSE(e->fnEsisteNodoChiave(""));
    // The work file is the window's own, and goes with it.
    const std::string lavoro = e->FileRicerca();
    EXPECT_EQ(lavoro.rfind(contesto.CartellaWizard() + "/lavmente.srch_", 0), 0u) << lavoro;
    e->Scarica();
    EXPECT_FALSE(std::filesystem::exists(lavoro));
}

TEST_F(RicercaEditor, SenzaIndiceDelTipoNessunaGriglia) {
    testing::PromptScriptato prompt;
    scriviIndice('D', INDICE_DIPENDENTI);
    auto e = mese.apriEditor();
    e->ClsChildApp(&contesto);
    // In key entry the search does not open.
    prova::premi(*e, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(e->GrigliaRicerca()->isHidden());
    EXPECT_EQ(e->ImmagineRicerca(), 2);
    EXPECT_FALSE(e->BarraRicerca()->isEnabled());
    // A collaborator's kind has no index file: nothing opens and nothing is shown.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "C", "", prova::CF_COLLABORATORE, 1, 0));
    EXPECT_EQ(e->ImmagineRicerca(), 1);
    prova::premi(*e, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(e->GrigliaRicerca()->isHidden());
}

TEST_F(RicercaEditor, SaltoSpuntaLaSezioneSoloFinCheNonLaSiRiempie) {
    testing::PromptScriptato prompt;
    scriviIndice('D', INDICE_DIPENDENTI);
    auto e = apriDipendente();
    ASSERT_EQ(flag(*e, "GestAppalti"), 'N');
    e->sbApriRicerca();
    // A jump to an unticked section (its key in other letter case) ticks it for the time being.
    e->ucGridRicerca1_SezioneScelta("gestappalti");
    QTreeWidgetItem* appalti = e->NodoDaChiave("GestAppalti");
    EXPECT_EQ(appalti->checkState(0), Qt::Checked);
    EXPECT_EQ(flag(*e, "GestAppalti"), 'S');
    ASSERT_NE(e->SezioniDaRicerca(), nullptr);
    EXPECT_EQ(e->SezioniDaRicerca()->Numero(), 1u);
    EXPECT_TRUE(e->SezioniDaRicerca()->Esiste("GestAppalti"));
    ASSERT_NE(dynamic_cast<SezioneSchede*>(e->SezioneCorrente()), nullptr);
    EXPECT_FALSE(e->EtichettaSezioneDisabilitata()->isVisible());
    EXPECT_EQ(e->GrigliaRicerca()->OggettoDestinazione(), e->SezioneCorrente());
    // Only the selection flags changed: that is no change of the worker's data.
    EXPECT_FALSE(e->fnRecordModificati("GestAppalti"));
    // Jumping to it again records nothing twice.
    e->ucGridRicerca1_SezioneScelta("GestAppalti");
    EXPECT_EQ(e->SezioniDaRicerca()->Numero(), 1u);

    // Left without a change: unticked again.
    selezionaNodo(*e, "DatiRetributivi");
    EXPECT_EQ(appalti->checkState(0), Qt::Unchecked);
    EXPECT_EQ(flag(*e, "GestAppalti"), 'N');
    EXPECT_FALSE(e->SezioniDaRicerca()->Esiste("GestAppalti"));

    // Left after the user filled it: it keeps its tick.
    e->ucGridRicerca1_SezioneScelta("GestAppalti");
    auto* s = dynamic_cast<SezioneSchede*>(e->SezioneCorrente());
    ASSERT_NE(s, nullptr);
    s->tipo->setFocus();
    s->tipo->setText("9");
    s->tipo->Conferma();
    EXPECT_TRUE(e->fnRecordModificati("GestAppalti"));
    selezionaNodo(*e, "DatiRetributivi");
    EXPECT_EQ(appalti->checkState(0), Qt::Checked);
    EXPECT_EQ(flag(*e, "GestAppalti"), 'S');
}

TEST_F(RicercaEditor, ValidazioneFallitaTogliLaSpuntaDellaSezioneCercata) {
    testing::PromptScriptato prompt;
    desk::prova::LogRegistrato log;
    scriviIndice('D', INDICE_DIPENDENTI);
    auto e = apriDipendente();
    selezionaNodo(*e, "DatiRetributivi");
    ASSERT_NE(e->SezioneCorrente(), nullptr);
    e->sbApriRicerca();
    // The hosted section refuses to be left: the section the search ticked loses its tick.
    SezioneSchede::valida = false;
    e->ucGridRicerca1_SezioneScelta("GestAppalti");
    EXPECT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(e->NodoDaChiave("GestAppalti")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(flag(*e, "GestAppalti"), 'N');
    EXPECT_FALSE(e->SezioniDaRicerca()->Esiste("GestAppalti"));
    EXPECT_EQ(e->Albero()->currentItem(), e->NodoDaChiave("DatiRetributivi"));
    EXPECT_FALSE(e->GrigliaRicerca()->Disponibile());
}

TEST_F(RicercaEditor, PosizionamentoDelCampoTrovato) {
    testing::PromptScriptato prompt;
    auto e = apriDipendente();
    selezionaNodo(*e, "DatiRetributivi");
    ASSERT_NE(e->SezioneCorrente(), nullptr);
    struct Caso {
        const char* testo;
        int chiamate;
        int32_t nTab;
        std::vector<int32_t> pagine;
    };
    const Caso casi[] = {
        {"Codice|1", 1, 1, {}}, {"Codice|1|2", 1, -1, {1, 2}}, {"Codice", 0, 0, {}},
        {"", 0, 0, {}},         {"Codice|a", 0, 0, {}},        {"Codice|1|x", 0, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        SezioneSchede::nTab.clear();
        SezioneSchede::arraySSTab.clear();
        e->sbPosizionaCampoRicerca(c.testo, nullptr);
        ASSERT_EQ(static_cast<int>(SezioneSchede::nTab.size()), c.chiamate);
        if (c.chiamate == 0) continue;
        EXPECT_EQ(SezioneSchede::nTab[0], c.nTab);
        EXPECT_EQ(SezioneSchede::arraySSTab[0], c.pagine);
    }
}

TEST_F(RicercaEditor, UnaSceltaNellaGrigliaApreSezioneEPagina) {
    testing::PromptScriptato prompt;
    scriviIndice('D', INDICE_DIPENDENTI);
    auto e = apriDipendente();
    e->sbApriRicerca();
    ucGridRicerca* g = e->GrigliaRicerca();
    g->Cerca("appaltatore");
    ASSERT_EQ(g->NumeroRisultati(), 1);
    EXPECT_EQ(g->Risultato(0), "GestAppalti|Codice fiscale appaltatore|1");
    // Enter in the grid confirms: the section opens on the page that shows the text.
    g->setFocus();
    prova::premi(*g->findChild<QWidget*>("txtCerca"), Qt::Key_Return);
    auto* s = dynamic_cast<SezioneSchede*>(e->SezioneCorrente());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(e->Albero()->currentItem(), e->NodoDaChiave("GestAppalti"));
    EXPECT_EQ(s->schede->currentIndex(), 1);
    // Esc in the grid closes the search.
    prova::premi(*g->findChild<QWidget*>("txtCerca"), Qt::Key_Escape);
    EXPECT_TRUE(g->isHidden());
    EXPECT_EQ(g->OggettoDestinazione(), e.get());
}

TEST_F(RicercaEditor, ColonnaLateraleSecondoIlTipo) {
    testing::PromptScriptato prompt;
    auto e = apriDipendente();
    QFrame* cerca = e->FrameCerca();
    QWidget* quadratura = e->FrameQuadratura();
    QWidget* colonna = cerca->parentWidget();
    // An employee: the balancing frame below the column, which is shorter by its height.
    EXPECT_TRUE(quadratura->isVisible());
    EXPECT_EQ(quadratura->y(), cerca->y() + cerca->height());
    EXPECT_EQ(cerca->height() + quadratura->height(), colonna->height());
    // The help pane fills the column below its top margin while the grid is hidden.
    EXPECT_EQ(e->PannelloGuida()->height(), cerca->height() - 120 / 15);
    EXPECT_TRUE(e->Execute("ESC"));
    // A collaborator: no balancing frame, the whole height.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "C", "", prova::CF_COLLABORATORE, 1, 0));
    EXPECT_FALSE(quadratura->isVisible());
    EXPECT_EQ(cerca->height(), colonna->height());
    EXPECT_TRUE(e->Execute("ESC"));
    // An agricultural worker's pay data hides the column, widening the data frame before the
    // section takes its width; any other section shows it again.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "M", "0123456789", prova::CF_NUOVO, 0, 0));
    const int stretto = e->FrameDati()->width();
    QTreeWidgetItem* paga = e->NodoDaChiave("ExDmagDatRet");
    ASSERT_NE(paga, nullptr);
    e->Albero()->setCurrentItem(paga);
    paga->setCheckState(0, Qt::Checked);
    prova::attendi(260);
    ASSERT_NE(e->SezioneCorrente(), nullptr);
    EXPECT_FALSE(colonna->isVisible());
    EXPECT_FALSE(e->BarraRicerca()->isEnabled());
    EXPECT_EQ(e->ImmagineRicerca(), 2);
    EXPECT_GT(e->FrameDati()->width(), stretto);
    EXPECT_EQ(e->SezioneCorrente()->width(), e->FrameDati()->width());
    // Back to key entry (the tick is a change to leave unsaved) the column is there again.
    prompt.atteso(base::GenereMessaggio::Domanda, "Si desidera uscire senza salvare?", 0);
    e->Execute("ESC");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(colonna->isVisible());
}

TEST_F(RicercaEditor, PannelloDiIndicizzazioneSoloColDebug) {
    {
        testing::PromptScriptato prompt;
        auto e = mese.apriEditor();
        EXPECT_EQ(e->PannelloIndicizzazione(), nullptr);
    }
    ::setenv("KALDEBUG", "1", 1);
    struct Ripristino {
        ~Ripristino() { ::unsetenv("KALDEBUG"); }
    } ripristino;
    testing::PromptScriptato prompt;
    auto e = apriDipendente();
    QToolButton* pannello = e->PannelloIndicizzazione();
    ASSERT_NE(pannello, nullptr);
    EXPECT_EQ(pannello->text(), "INDEX");
    EXPECT_EQ(pannello->toolTip(), "Click per avviare l'indicizzazione");
    // A section with texts: its index file is written in the work folder.
    const std::string file = contesto.CartellaLavoro() + "/GestAppalti.srch";
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "  Fine indicizzazione!! \r\nCrato il file " + file);
    e->Albero()->setCurrentItem(e->NodoDaChiave("GestAppalti"));
    e->NodoDaChiave("GestAppalti")->setCheckState(0, Qt::Checked);
    prova::attendi(260);
    pannello->click();
    EXPECT_TRUE(prompt.esaurito());
    const std::string indice = desk::prova::contenutoFile(file);
    EXPECT_EQ(indice.rfind("@STRINGS\r\n", 0), 0u);
    EXPECT_NE(indice.find("~GestAppalti|Codice fiscale appaltatore|1\r\n"), std::string::npos)
        << indice;
    // A node that hosts nothing has no texts.
    prompt.atteso(base::GenereMessaggio::Avviso, "Nessuna indice trovato!");
    e->sbIndicizzaSezione("Bonus");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(RicercaEditor, BarraPropriaPerCollegamentoEAzioniDellaBarra) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    EXPECT_TRUE(e->BarraPropria()->isHidden());
    e->setByLink(true);
    EXPECT_FALSE(e->BarraPropria()->isHidden());
    ASSERT_TRUE(
        prova::MeseDitta::digitaChiave(*e, "D", prova::POSIZIONE, prova::CF_DIPENDENTE, 1, 2));
    auto pulsante = [&e](const char* chiave) {
        return e->BarraPropria()->findChild<QToolButton*>(chiave);
    };
    // A worker read, by link: save offered, delete not.
    EXPECT_TRUE(pulsante("Save")->isEnabled());
    EXPECT_FALSE(pulsante("Delete")->isEnabled());
    EXPECT_FALSE(pulsante("New")->isEnabled());
    EXPECT_TRUE(pulsante("Exit")->isEnabled());
    EXPECT_TRUE(e->Execute("PRINT"));
    EXPECT_TRUE(e->Execute("Preview"));
    EXPECT_FALSE(e->Execute("Help"));
    EXPECT_EQ(e->ImVar(), 1);
    // NEW answers False even when it leaves the worker for key entry.
    EXPECT_FALSE(e->Execute("New"));
    EXPECT_EQ(e->ImVar(), -1);
    // The toolbar's Exit closes the window: without a wizard to return to, it unloads.
    pulsante("Exit")->click();
    EXPECT_FALSE(e->IsLoaded());
}

}  // namespace
}  // namespace kal::desk::editor

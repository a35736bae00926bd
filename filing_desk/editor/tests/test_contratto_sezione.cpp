// The section contract: the class a node key names, the focus on the first fault of a validation
// and the binding of a section's controls to its record.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {
namespace {

TEST(ClasseSezione, LaChiaveDelNodoNominaLaClasseEIlPeriodo) {
    struct Caso {
        const char* chiave;
        const char* classe;
        int periodo;
    };
    const Caso casi[] = {
        {"DatiPart_Bonus_C", "KalFilingDesk.ucDatiPart_Bonus", 0},
        {"DatiPart_PremiRis_P", "KalFilingDesk.ucDatiPart_PremiRis", 1},
        {"DatiPart_SportSpet", "KalFilingDesk.ucDatiPart_SportSpet", 0},
        {"DmaCongImp_P", "KalFilingDesk.ucDmaCongImp", 1},
        {"DmaPeriodPrec", "KalFilingDesk.ucDmaPeriodPrec", 0},
        {"DmaEnteVersantePrec", "KalFilingDesk.ucDmaEnteVersantePrec", 0},
        {"AnagDipendenti_P", "KalFilingDesk.ucAnagDipendenti_P", 1},
        {"DatiRetributivi_P", "KalFilingDesk.ucDatiRetributivi_P", 1},
        {"DatiParticolari_P", "KalFilingDesk.ucDatiParticolari", 1},
        {"datipart_Bonus_C", "KalFilingDesk.ucdatipart_Bonus_C", 0},
        {"ContribAggiuntiva", "KalFilingDesk.ucContribAggiuntiva", 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(fnClasseSezione(c.chiave), c.classe) << c.chiave;
        EXPECT_EQ(fnPeriodoSezione(c.chiave), c.periodo) << c.chiave;
    }
}

TEST(ClasseSezione, UnaClasseNonRegistrataNonCreaNulla) {
    EXPECT_EQ(creaSezione("KalFilingDesk.ucNessuna"), nullptr);
}

// A section with two inputs of one group, a single input, a grid and a tab control; it records
// the pages it is asked to show.
class SezioneProva : public ControlloSezione {
  public:
    SezioneProva() {
        for (int i = 0; i < 2; ++i) {
            auto* in = new ui::KalInput(this);
            in->setObjectName("txtImporto");
            in->Index(16 + i);
            in->KalMacro(i == 0 ? "A" : "B");
        }
        singolo = new ui::KalInput(this);
        singolo->setObjectName("txtCodice");
        singolo->KalMacro("C");
        griglia = new ui::KalSpread(this);
        griglia->setObjectName("grdGiorni");
        griglia->DefinisciCella(1, 1, {"KalInput", "G1", {}});
        griglia->DefinisciCella(2, 1, {"KalInput", "G2", {}});
        // A calendar of three days and two columns; the second column of day 2 takes no input.
        calendario = new ui::KalEdHGrid(this);
        calendario->setObjectName("grdCalendario");
        calendario->AggiungiColonna("Giorno", 40, ui::KalEdHGrid::Intero);
        calendario->AggiungiColonna("Ore", 40, ui::KalEdHGrid::Numero);
        for (int r = 0; r < 3; ++r)
            calendario->AggiungiRiga();
        calendario->AbilitaCella(2, 2, false);
        schede = new QTabWidget(this);
        for (int p = 0; p < 4; ++p)
            schede->addTab(new QWidget, QString::number(p));
    }
    bool IUCGest_Validate(cValidate&) override { return true; }
    std::vector<int> pagine;
    ui::KalInput* singolo;
    ui::KalSpread* griglia;
    ui::KalEdHGrid* calendario;
    QTabWidget* schede;

  protected:
    void selezionaPagina(int livello, int32_t pagina) override {
        pagine.push_back(livello * 100 + pagina);
        if (livello == 0) schede->setCurrentIndex(pagina);
    }
};

ui::KalInput* inputDelGruppo(SezioneProva& s, int indice) {
    for (QWidget* c : s.IUCGest_Controls())
        if (auto* in = dynamic_cast<ui::KalInput*>(c);
            in != nullptr && c->objectName() == "txtImporto" && in->Index() == indice)
            return in;
    return nullptr;
}

class FuocoCampoErrato : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        finestra = std::make_unique<QWidget>();
        finestra->resize(400, 300);
        sezione = new SezioneProva;
        sezione->setParent(finestra.get());
        sezione->show();
        finestra->show();
        finestra->activateWindow();
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> finestra;
    SezioneProva* sezione = nullptr;
};

TEST_F(FuocoCampoErrato, ProtocolloDelFuoco) {
    // Each row: how the validation left cValidate, where the focus must end, which pages the
    // section was asked to show.
    enum class Dove { Nessuno, Gruppo17, Singolo, Griglia };
    struct Caso {
        const char* descrizione;
        Dove ctl;  // the faulty control as the validation stored it (from an earlier instance)
        std::string macro;
        int32_t nTab;
        std::vector<int32_t> schede;
        bool singoloDisabilitato;
        Dove fuoco;
        std::vector<int> pagine;
        int cellaCorrente;  // grid column expected current, -1 untouched
    };
    const Caso casi[] = {
        {"nessun controllo: nulla, nemmeno la scheda",
         Dove::Nessuno,
         "",
         2,
         {},
         false,
         Dove::Nessuno,
         {},
         -1},
        {"membro di un gruppo ritrovato per nome e indice",
         Dove::Gruppo17,
         "",
         1,
         {},
         false,
         Dove::Gruppo17,
         {1},
         -1},
        {"nTab -1: la scheda resta", Dove::Singolo, "", -1, {}, false, Dove::Singolo, {}, -1},
        {"schede annidate", Dove::Singolo, "", 2, {1, 3}, false, Dove::Singolo, {1, 103}, -1},
        {"una sola scheda nell'elenco non sceglie nulla",
         Dove::Singolo,
         "",
         2,
         {1},
         false,
         Dove::Singolo,
         {},
         -1},
        {"controllo disabilitato: il fuoco resta",
         Dove::Singolo,
         "",
         0,
         {},
         true,
         Dove::Nessuno,
         {0},
         -1},
        {"campo della griglia", Dove::Griglia, "G2", -1, {}, false, Dove::Griglia, {}, 1},
        {"campo dei controlli incrociati",
         Dove::Nessuno,
         "C",
         3,
         {},
         false,
         Dove::Singolo,
         {3},
         -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // The fault was found by an earlier instance of the same section.
        SezioneProva precedente;
        auto* nuovo = new SezioneProva;
        nuovo->setParent(finestra.get());
        nuovo->show();
        nuovo->singolo->setEnabled(!c.singoloDisabilitato);
        finestra->setFocus();
        cValidate v;
        if (c.ctl == Dove::Gruppo17) v.SegnaPrimo(inputDelGruppo(precedente, 17));
        if (c.ctl == Dove::Singolo) v.SegnaPrimo(precedente.singolo);
        if (c.ctl == Dove::Griglia) v.SegnaPrimo(precedente.griglia);
        v.Macro(c.macro);
        v.nTab(c.nTab);
        v.arraySSTab(c.schede);
        if (c.ctl == Dove::Nessuno && !c.macro.empty()) {
            // The editor's cross-section checks name a field: the section maps it first.
            nuovo->IUCGest_OnSettaFocusCampoErrato(v);
            nuovo->pagine.clear();
            EXPECT_TRUE(v.Macro().empty());
        }
        v.SettaFocusCampoErrato(*nuovo);
        QWidget* atteso = nullptr;
        if (c.fuoco == Dove::Gruppo17) atteso = inputDelGruppo(*nuovo, 17);
        if (c.fuoco == Dove::Singolo) atteso = nuovo->singolo;
        if (c.fuoco == Dove::Griglia) atteso = nuovo->griglia;
        if (atteso != nullptr) {
            EXPECT_EQ(QApplication::focusWidget(), atteso);
        } else {
            EXPECT_NE(QApplication::focusWidget(), nuovo->singolo);
        }
        EXPECT_EQ(nuovo->pagine, c.pagine);
        if (c.cellaCorrente >= 0) {
            EXPECT_EQ(nuovo->griglia->currentColumn(), c.cellaCorrente);
        }
        delete nuovo;
    }
}

// A faulty cell of the editable calendar: the grid takes the focus on that cell, opened for
// typing only when the cell takes input; a cell outside the grid moves nothing.
TEST_F(FuocoCampoErrato, CellaDelCalendarioConIlFuoco) {
    struct Caso {
        int riga, colonna;
        bool fuoco, inModifica;
    };
    for (const Caso& c : {Caso{3, 2, true, true}, Caso{2, 2, true, false}, Caso{4, 1, false, false},
                          Caso{1, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.riga) + "/" + std::to_string(c.colonna));
        SezioneProva precedente;
        auto nuovo = std::make_unique<SezioneProva>();
        nuovo->setParent(finestra.get());
        nuovo->show();
        finestra->setFocus();
        cValidate v;
        v.SegnaPrimo(precedente.calendario);
        v.Riga(c.riga);
        v.Colonna(c.colonna);
        v.SettaFocusCampoErrato(*nuovo);
        EXPECT_EQ(QApplication::focusWidget() == nuovo->calendario ||
                      nuovo->calendario->isAncestorOf(QApplication::focusWidget()),
                  c.fuoco);
        if (c.fuoco) {
            EXPECT_EQ(nuovo->calendario->RigaCorrente(), c.riga);
            EXPECT_EQ(nuovo->calendario->ColonnaCorrente(), c.colonna);
        }
        // The cell's editor, inside the grid, holds the focus while the cell is being typed.
        QWidget* attivo = QApplication::focusWidget();
        EXPECT_EQ(attivo != nuovo->calendario && nuovo->calendario->isAncestorOf(attivo),
                  c.inModifica);
    }
}

TEST_F(FuocoCampoErrato, DueErroriNelLogIlFuocoSulPrimo) {
    cValidate v;
    v.Log().Aggiungi(2, "Codice (Denunce individuali): campo obbligatorio");
    v.SegnaPrimo(sezione->singolo, -1);
    v.Log().Aggiungi(2, "Importo (Denunce individuali): valore non valido");
    v.SegnaPrimo(inputDelGruppo(*sezione, 16), 2);
    EXPECT_EQ(v.Log().Conta(2), 2);
    EXPECT_EQ(v.ctl(), sezione->singolo);
    EXPECT_EQ(v.nTab(), -1);
}

TEST(LegameSezione, AgganciaEStaccaIControlliESvuotaAllaFine) {
    prova::assicuraApplicazioneQt();
    toolbox::AISRecord record;
    record.AggiungiCampo("A", 0, 0, 5, 0, 0);
    record.AggiungiCampo("C", 0, 5, 5, 0, 0);
    record.Campo("C")->ImpostaValore("XY");
    SezioneProva s;
    s.IUCGest_Record(&record);
    s.IUCGest_sbAttachDetachCtls(true);
    EXPECT_EQ(s.singolo->RecordAgganciato(), &record);
    EXPECT_EQ(s.singolo->text().toStdString(), "XY");
    s.IUCGest_AttivaDisattivaControlli(false);
    EXPECT_FALSE(s.singolo->isEnabled());
    EXPECT_TRUE(s.schede->isEnabled());  // not an input control
    s.IUCGest_sbAttachDetachCtls(false);
    EXPECT_EQ(s.singolo->RecordAgganciato(), nullptr);
    EXPECT_FALSE(s.ImpostaProprieta("RecordMTele", &record));
    s.IUCGest_TerminaUSC();
    EXPECT_EQ(s.IUCGest_Record(), nullptr);
}

}  // namespace
}  // namespace kal::desk::editor

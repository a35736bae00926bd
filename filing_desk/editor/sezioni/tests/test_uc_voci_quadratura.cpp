// The sections whose amounts feed the worker's reconciliation: the additional contribution (its
// amounts set from the reconciliation-detail window) and the other debit and credit items (rows
// posted into the reconciliation as they change).

#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_altre_deb_cred.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "platform/core/decimale.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/maschere_prova.hpp"

namespace kal::desk::editor {
namespace {

using testing::decimaleSalvato;
using testing::digita;

// The reconciliation-detail window: the mapping it was opened for, and its answer.
struct FinestraRil {
    std::vector<int16_t> aperte;
    bool conferma = true;
    std::string totale = decimaleSalvato("123.45");
    void installa() {
        finestreSezioni().dettaglioMappatura = [this](const DettaglioMappatura& d,
                                                      std::string& t) {
            aperte.push_back(d.codiceMappatura);
            EXPECT_EQ(d.codiceFiscale, prova::CF);
            EXPECT_EQ(d.anno, 2024);
            if (conferma) t = totale;
            return conferma;
        };
    }
};

TEST(SezioneContribAggiuntiva, ImportiDalDettaglioEScorciatoie) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    FinestraRil finestra;
    finestra.installa();
    auto r = a.teleR();
    ucContribAggiuntiva s;
    a.ospita(s, *r);
    // A typed base changes no contribution; the contribution comes only from the detail.
    digita(s.KalInput(0), "1500.00");
    EXPECT_TRUE(r->Campo("TRCACONTR")->Vuoto());
    s.cmdDettaglio(0)->click();
    EXPECT_EQ(r->Campo("TRCACONTR")->Valore(), "123.45000");
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    // Cancelled: nothing written, no recomputation.
    finestra.conferma = false;
    s.cmdDettaglio(1)->click();
    EXPECT_TRUE(r->Campo("TRCACONTRREG")->Vuoto());
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    finestra.conferma = true;
    // Shortcuts, whatever page is shown; Ctrl+F4 and Ctrl+Shift+F1 open nothing.
    struct Caso {
        int tasto;
        Qt::KeyboardModifiers mod;
        int16_t mappatura;  // 0 none
    };
    const Caso casi[] = {{116, Qt::ControlModifier, 106},
                         {113, Qt::ControlModifier, 104},
                         {114, Qt::ControlModifier, 105},
                         {115, Qt::ControlModifier, 0},
                         {112, Qt::ControlModifier | Qt::ShiftModifier, 0}};
    for (const Caso& c : casi) {
        finestra.aperte.clear();
        s.Schede()->setCurrentIndex(c.mappatura == 104 ? 1 : 0);
        s.KeyUp(c.tasto, c.mod);
        EXPECT_EQ(finestra.aperte,
                  c.mappatura != 0 ? std::vector<int16_t>{c.mappatura} : std::vector<int16_t>{})
            << c.tasto;
    }
    EXPECT_EQ(r->Campo("TRFONINTCON")->Valore(), "123.45000");
    // No checks of its own; the inputs switch off, the detail buttons stay.
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
    s.IUCGest_AttivaDisattivaControlli(false);
    EXPECT_FALSE(s.KalInput(0)->isEnabled());
    EXPECT_TRUE(s.cmdDettaglio(0)->isEnabled());
}

TEST(SezioneContribAggiuntiva, SenzaRispostaDiProvaApreLaFinestraDelDesk) {
    // Nothing installed in the sections' place: every button opens the desk's own
    // reconciliation detail; closed without "Conferma", it leaves the amount alone.
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    const RoutineEditor nessuna;
    impostaRoutineEditor(&nessuna);
    auto r = a.teleR();
    ucContribAggiuntiva s;
    a.ospita(s, *r);
    std::vector<std::string> aperte;
    finestreSezioni().eseguiFinestra = [&aperte](QDialog& d) {
        aperte.push_back(d.objectName().toStdString());
        d.reject();
    };
    for (int n = 0; n < 4; ++n) {
        // No engine to build the work archive from: opening it is refused and told.
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
        // Never switched off itself (the fund's button sits on the page not shown, which its
        // shortcut reaches).
        EXPECT_FALSE(s.cmdDettaglio(n)->testAttribute(Qt::WA_ForceDisabled));
        if (n < 3)
            s.cmdDettaglio(n)->click();
        else
            s.KeyUp(116, Qt::ControlModifier);
    }
    impostaRoutineEditor(nullptr);
    EXPECT_EQ(aperte, std::vector<std::string>(4, "frmGestioneTeleRil"));
    EXPECT_TRUE(r->Campo("TRCACONTR")->Vuoto());
    EXPECT_EQ(a.ospite->ricalcoli, 0);
    EXPECT_TRUE(prompt.esaurito());
}

class SezioneAltreDebCred : public ::testing::Test {
  protected:
    void SetUp() override {
        r = a.teleR();
        s = std::make_unique<ucAltreDebCred>();
    }
    void TearDown() override { s.reset(); }
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> r;
    std::unique_ptr<ucAltreDebCred> s;
};

TEST_F(SezioneAltreDebCred, RigheNumerateAParteEPostateInQuadratura) {
    // A credit row already there: the first debit row still gets 1.
    auto credito = a.vuoto(9);
    for (const auto& [n, v] :
         {std::pair{"TRVTR_PER", "OC"}, {"TRVANNO", "2024"}, {"TRVMESE", "3"},
          {"TRVMATRINPS", prova::POSIZIONE}, {"TRVCFDIP", prova::CF}, {"TRVNUMELE", "1"},
          {"TRVDATRET", "1"}, {"TRVPROREC", "1"}, {"TRVALTCCAU", "L036"}, {"TRVALTCIMP", "80.00"}})
        credito->Campo(n)->ImpostaValore(v);
    a.aggiungi("tele_rv", *credito);
    // The debit row's causal is a DM10 code of the other debit items.
    a.radice.cartellaDati("/usr/pag/base");
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("P300", 123));
    a.ospita(*s, *r);
    EXPECT_TRUE(s->AltriCampiCompilati(*r));
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 0);
    EXPECT_FALSE(s->Elenco(0).modifica->isEnabled());
    EXPECT_EQ(s->Elenco(1).lista->RowCount(), 1);
    EXPECT_EQ(s->fnCercaUltimoRigo("N"), 1);
    EXPECT_EQ(s->fnCercaUltimoRigo("O"), 2);

    // Ctrl+F8 on the empty debit list opens the debit dialog; the row is written and posted.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        digita(d.Input(0), "P300");
        digita(d.Input(1), "3");
        digita(d.Input(3), "150.00");
        digita(d.Input(4), "45.60");
        d.Conferma();
    };
    const std::string tmp = r->Campo("TMPBROWSE")->Valore();
    s->KeyUp(119, Qt::ControlModifier);
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 1);
    EXPECT_NE(r->Campo("TMPBROWSE")->Valore(), tmp);
    ASSERT_EQ(a.ospite->poste.size(), 1u);
    EXPECT_EQ(a.ospite->poste[0].coppia, "TRVALTDCAU|TRVALTDIMPDEB");
    EXPECT_EQ(a.ospite->poste[0].causale, "P300");
    EXPECT_EQ(a.ospite->poste[0].importo, "45.60000");
    EXPECT_FALSE(a.ospite->poste[0].elimina);
    // Read back by name.
    auto letto = a.vuoto(9);
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rv", 1, 1, 0));
    letto->ImpostaNumeroArchivio(arc.NumeroArchivio());
    letto->ImpostaBuffer(s->Elenco(0).lista->BufferRiga(1));
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(letto->Campo("TRVTR_PER")->Valore(), "NC");
    EXPECT_EQ(letto->Campo("TRVPROREC")->Valore(), "1");
    EXPECT_EQ(letto->Campo("TRVALTDNUMGG")->Valore(), "3");
    EXPECT_EQ(letto->Campo("TRVALTDALTIMP")->Valore(), "150.00000");

    // Cancelled insert: no growth, no flip, no posting.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) { d.Annulla(); };
    const std::string tmp2 = r->Campo("TMPBROWSE")->Valore();
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(a.ospite->poste.size(), 1u);
    EXPECT_EQ(r->Campo("TMPBROWSE")->Valore(), tmp2);

    // Deleting the credit row posts it with the deletion mark.
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(1).ButtonClick("Elimina");
    EXPECT_EQ(s->Elenco(1).lista->RowCount(), 0);
    ASSERT_EQ(a.ospite->poste.size(), 2u);
    EXPECT_EQ(a.ospite->poste[1].coppia, "TRVALTCCAU|TRVALTCIMP");
    EXPECT_EQ(a.ospite->poste[1].causale, "L036");
    EXPECT_TRUE(a.ospite->poste[1].elimina);
    // Shift+F7 on the empty credit list does nothing; Ctrl+Shift+F8 neither.
    bool aperto = false;
    finestreSezioni().eseguiDialogo = [&aperto](DialogoRiga&) { aperto = true; };
    s->KeyUp(118, Qt::ShiftModifier);
    s->KeyUp(119, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(aperto);

    // The worker-month of another record is cleared, not the one shown.
    auto altro = a.teleR();
    altro->Campo("TRCFDIP")->ImpostaValore(prova::CF_ALTRO);
    s->IUCGest_OnAzzeraCampi(*altro);
    EXPECT_EQ(a.conta("tele_rv"), 1);
    s->IUCGest_OnAzzeraCampi(*r);
    EXPECT_EQ(a.conta("tele_rv"), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneAltreDebCred, EsoneroTrasportoEDettaglioCalcolo) {
    FinestraRil finestra;
    finestra.installa();
    bool dettaglio = false;
    finestreSezioni().dettaglioEsonero = [&dettaglio](toolbox::AISRecord&, int32_t) {
        dettaglio = true;
    };
    r->Campo("TRESO190DETTOT")->ImpostaValore("300.00");
    s = std::make_unique<ucAltreDebCred>();  // made once the window is there
    a.ospita(*s, *r);
    EXPECT_FALSE(s->cmdDettaglioCalcolo()->isEnabled());
    finestra.conferma = false;
    s->KeyUp(112, Qt::ControlModifier);
    EXPECT_EQ(finestra.aperte, std::vector<int16_t>{150});
    EXPECT_TRUE(r->Campo("TRESOTRASIMP")->Vuoto());
    EXPECT_EQ(a.ospite->ricalcoli, 0);
    finestra.conferma = true;
    s->cmdDettaglio()->click();
    EXPECT_EQ(r->Campo("TRESOTRASIMP")->Valore(), "123.45000");
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    EXPECT_TRUE(s->cmdDettaglioCalcolo()->isEnabled());
    s->cmdDettaglioCalcolo()->click();
    EXPECT_TRUE(dettaglio);
}

TEST_F(SezioneAltreDebCred, ArchivioNonApertoBarraSpenta) {
    std::filesystem::remove(a.radice.cartellaDati("/usr/lav/0001") + "/tele_rv.dat");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio.");
    a.ospita(*s, *r);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(s->Elenco(i).nuovo->isEnabled());
        EXPECT_FALSE(s->Elenco(i).modifica->isEnabled());
    }
    bool aperto = false;
    finestreSezioni().eseguiDialogo = [&aperto](DialogoRiga&) { aperto = true; };
    s->KeyUp(119, Qt::ControlModifier);
    EXPECT_FALSE(aperto);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor

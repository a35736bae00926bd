// The contracts a worker was employed under: rows of kind "Z" of tele_rv written by their
// dialog, which requires the identifier only, never posted to the reconciliation, and the list's
// selection after a row is added, given up or deleted.

#include <gtest/gtest.h>

#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_gest_appalti.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

class SezioneAppalti : public ::testing::Test {
  protected:
    void SetUp() override { teleR = a.teleR(); }
    void TearDown() override {
        finestreSezioni().eseguiDialogo = {};
        finestreSezioni().dettaglioMappatura = {};
    }
    std::unique_ptr<BrowseSection> sezione() {
        auto s = fnNuovaSezioneGestAppalti();
        a.ospita(*s, *teleR);
        return s;
    }
    // A new row with that identifier, written.
    void nuovo(BrowseSection& s, const std::string& identificativo) {
        finestreSezioni().eseguiDialogo = [identificativo](DialogoRiga& d) {
            prova::digita(d.Input(0), identificativo);
            d.Conferma();
        };
        s.Elenco(0).ButtonClick("Nuovo");
    }
    std::string tmpBrowse() const { return teleR->Campo("TMPBROWSE")->Valore(); }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleR;
};

TEST_F(SezioneAppalti, IdentificativoObbligatorioERigheMaiPostate) {
    auto s = sezione();
    EXPECT_FALSE(s->AltriCampiCompilati(*teleR));
    const std::string prima = tmpBrowse();
    // Tax codes without an identifier are refused, the focus on the identifier; with it, the
    // row is written with no tax code at all.
    std::vector<std::string> messaggi;
    finestreSezioni().eseguiDialogo = [&messaggi](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Gestione appalti");
        EXPECT_EQ(d.Record()->Campo("TRVTR_PER")->Valore(), "ZC");
        EXPECT_EQ(d.Record()->Campo("TRVPROREC")->Intero(), 1);
        EXPECT_EQ(d.Record()->Campo("TRVCFDIP")->Valore(), prova::CF);
        prova::digita(d.Input(1), "RSSMRA80A01H501U");
        {
            desk::prova::LogRegistrato log;
            d.Conferma();
            ASSERT_EQ(log.mostrati.size(), 1u);
            for (const auto& v : log.mostrati.back())
                messaggi.push_back(std::to_string(v.livello) + " " + v.testo);
        }
        EXPECT_FALSE(d.Changed());
        prova::digita(d.Input(1), "");
        prova::digita(d.Input(0), "AP000123");
        d.Conferma();
        EXPECT_TRUE(d.Changed());
    };
    s->KeyUp(119, Qt::ShiftModifier);
    EXPECT_EQ(messaggi, std::vector<std::string>{"2 Identificativo: campo obbligatorio"});
    ASSERT_EQ(s->Elenco(0).lista->RowCount(), 1);
    EXPECT_EQ(a.conta("tele_rv"), 1);
    EXPECT_NE(tmpBrowse(), prima);
    EXPECT_TRUE(s->AltriCampiCompilati(*teleR));
    // A change through the same dialog (Shift+F7) writes the contractors over the row.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.Record()->Campo("TRVAPPIDENTIF")->Valore(), "AP000123");
        prova::digita(d.Input(2), "01234567890");
        prova::digita(d.Input(3), "01234567890");
        d.Conferma();
    };
    s->KeyUp(118, Qt::ShiftModifier);
    EXPECT_EQ(s->Elenco(0).lista->Record()->Campo("TRVAPPCODFIS2")->Valore(), "01234567890");
    EXPECT_EQ(s->Elenco(0).lista->Record()->Campo("TRVAPPCODFIS3")->Valore(), "01234567890");
    // No detail windows: Ctrl+F1 and Ctrl+F2 do nothing; no row ever reaches the reconciliation.
    int aperture = 0;
    finestreSezioni().dettaglioMappatura = [&aperture](const DettaglioMappatura&, std::string&) {
        ++aperture;
        return true;
    };
    s->KeyUp(112, Qt::ControlModifier);
    s->KeyUp(113, Qt::ControlModifier);
    EXPECT_EQ(aperture, 0);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(a.conta("tele_rv"), 0);
    EXPECT_TRUE(a.ospite->poste.empty());
    EXPECT_EQ(a.ospite->ricalcoli, 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneAppalti, SelezioneDopoAggiunteEdEliminazioni) {
    struct Caso {
        const char* descrizione;
        int corrente;
        bool aggiunta;  // a row added (true) or deleted (false)
        bool conferma;
        int righe;
        int selezionata;
    };
    for (const Caso& c : {Caso{"aggiunta dalla terza", 3, true, true, 6, 6},
                          Caso{"aggiunta annullata", 3, true, false, 5, 3},
                          Caso{"eliminata la terza", 3, false, true, 4, 3},
                          Caso{"eliminata l'ultima", 5, false, true, 4, 4}}) {
        SCOPED_TRACE(c.descrizione);
        testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        auto s = sezione();
        for (int n = 1; n <= 5; ++n)
            nuovo(*s, "AP00012" + std::to_string(n));
        ASSERT_EQ(s->Elenco(0).lista->RowCount(), 5);
        ASSERT_TRUE(s->Elenco(0).lista->SelectRow(c.corrente));
        const std::string prima = tmpBrowse();
        if (c.aggiunta) {
            finestreSezioni().eseguiDialogo = [&c](DialogoRiga& d) {
                prova::digita(d.Input(0), "AP000200");
                if (c.conferma)
                    d.Conferma();
                else
                    d.Annulla();
            };
            s->Elenco(0).ButtonClick("Nuovo");
        } else {
            prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?",
                          0);
            s->Elenco(0).ButtonClick("Elimina");
        }
        EXPECT_EQ(s->Elenco(0).lista->RowCount(), c.righe);
        EXPECT_EQ(s->Elenco(0).lista->SelectedRow(), c.selezionata);
        EXPECT_EQ(tmpBrowse() != prima, c.conferma)
            << "the marker flips once per row added or deleted";
    }
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor

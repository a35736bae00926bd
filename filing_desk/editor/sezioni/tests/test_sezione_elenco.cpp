// The browse section: the rows of a worker-month in a child archive, listed, numbered, added,
// changed and deleted through the section, the marker that tells the editor the worker's record
// changed, the selection after a write, the keys, the reconciliation posting of the rows, and a
// new row that never overwrites a stored one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// The row dialogs of the tests: causal and amount of a row, typed and confirmed, or given up.
struct Dialoghi {
    Dialoghi() = default;
    ~Dialoghi() { finestreSezioni().eseguiDialogo = {}; }
    Dialoghi(const Dialoghi&) = delete;
    Dialoghi& operator=(const Dialoghi&) = delete;
    // Each dialog shown confirms these values; an empty code gives the dialog up.
    void conferma(std::string codice, std::string importo) {
        finestreSezioni().eseguiDialogo = [this, codice, importo](DialogoRiga& d) {
            ++aperti;
            progressivi.push_back(d.Record()->Campo("TSPROREC")->Intero());
            if (prima) prima(d);
            if (codice.empty()) {
                d.Annulla();
                return;
            }
            prova::digita(d.Input(0), codice);
            prova::digita(d.Input(1), importo);
            d.Conferma();
            if (d.result() != QDialog::Accepted) d.Annulla();
        };
    }
    int aperti = 0;
    std::vector<long> progressivi;
    std::function<void(DialogoRiga&)> prima;
};

std::unique_ptr<DialogoRiga> dialogoRiga(BrowseSection&) {
    return std::make_unique<DialogoRiga>(
        "Riga", std::vector<DialogoRiga::Campo>{{"Codice", "TSCBCOD"}, {"Importo", "TSCBIMP"}});
}

ElencoRighe elenco(const char* lettera, SelezioneDopo selezione = SelezioneDopo::Nessuna,
                   std::string macro = {}) {
    ElencoRighe e;
    e.didascalia = "Righe";
    e.lettera = lettera;
    e.colonne = {{"Codice", "TSCBCOD"}, {"Importo", "TSCBIMP"}};
    e.dialogo = dialogoRiga;
    e.macroQuadratura = std::move(macro);
    e.selezione = selezione;
    return e;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Prova";
    d.didascalia = "Prova";
    return d;
}

class SezioneElenco : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        padre = a.vuoto(6);
        for (const auto& [n, v] : {std::pair{"TPTR_PER", "PC"},
                                   {"TPANNO", "2024"},
                                   {"TPMESE", "3"},
                                   {"TPMATRINPS", prova::POSIZIONE},
                                   {"TPCFDIP", prova::CF},
                                   {"TPNUMELE", "1"},
                                   {"TPDATRET", "1"}})
            ASSERT_TRUE(padre->Campo(n)->ImpostaValore(v)) << n;
    }
    // A row of the worker-month (or of another, by tax code) with kind and progressive.
    void riga(const char* tipo, long progressivo, const char* cf = prova::CF,
              const char* codice = "EBMQ") {
        auto r = a.vuoto(7);
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", cf},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"},
                                   {"TSCBCOD", codice}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("tele_s", *r);
    }
    std::unique_ptr<BrowseSection> sezione(std::vector<ElencoRighe> elenchi) {
        auto s = std::make_unique<BrowseSection>(definizione(), fnRigheDatiParticolari(),
                                                 std::move(elenchi));
        a.ospita(*s, *padre);
        return s;
    }
    std::string tmpBrowse() const { return padre->Campo("TMPBROWSE")->Valore(); }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> padre;
};

TEST_F(SezioneElenco, SoloLeRigheDelLavoratoreMese) {
    riga("DC", 1);
    riga("DC", 2);
    riga("DC", 5);
    riga("HC", 7);                   // another kind letter
    riga("DP", 9);                   // the month before
    riga("DC", 8, prova::CF_ALTRO);  // another worker
    auto s = sezione({elenco("D"), elenco("E")});
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 3);
    EXPECT_EQ(s->fnCercaUltimoRigo(0), 6) << "one more than the last row, gaps left";
    EXPECT_EQ(s->Elenco(1).lista->RowCount(), 0);
    EXPECT_EQ(s->fnCercaUltimoRigo(1), 1);
    EXPECT_TRUE(s->AltriCampiCompilati(*padre));
    // Empty list: nothing to change or delete.
    EXPECT_FALSE(s->Elenco(1).modifica->isEnabled());
    EXPECT_FALSE(s->Elenco(1).elimina->isEnabled());
    EXPECT_TRUE(s->Elenco(1).nuovo->isEnabled());
    // Clearing the section deletes the worker-month's rows of its lists only.
    s->IUCGest_OnAzzeraCampi(*padre);
    EXPECT_EQ(a.conta("tele_s"), 3);
    s->IUCGest_Refresh();
    EXPECT_FALSE(s->AltriCampiCompilati(*padre));
}

TEST_F(SezioneElenco, UnaRigaTenutaDaUnAltroFermaLAzzeramentoConIlSuoErrore) {
    riga("DC", 1);
    riga("DC", 2);
    auto s = sezione({elenco("D")});
    // Another handle stands on row 1, read with its lock (another window editing it).
    toolbox::AISArchivio altro;
    ASSERT_TRUE(altro.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    auto tenuta = a.vuoto(7);
    tenuta->ImpostaNumeroArchivio(altro.NumeroArchivio());
    tenuta->ImpostaBuffer(s->Elenco(0).lista->BufferRiga(1));
    ASSERT_EQ(tenuta->Refresh(), 0);
    prompt.atteso(base::GenereMessaggio::Errore, "CANCELLAZIONE:141");
    EXPECT_FALSE(s->fnCancellaRigheDettaglio(*padre));
    EXPECT_EQ(a.conta("tele_s"), 2);
    EXPECT_TRUE(prompt.esaurito());
    // Once it is let go the clearing takes both.
    altro.Chiudi();
    EXPECT_TRUE(s->fnCancellaRigheDettaglio(*padre));
    EXPECT_EQ(a.conta("tele_s"), 0);
}

TEST_F(SezioneElenco, MarcatoreDelRecordDopoAggiunteEdEliminazioni) {
    auto s = sezione({elenco("D")});
    padre->Campo("TMPBROWSE")->ImpostaValore("X");
    Dialoghi d;
    d.conferma("EBMQ", "120.00");
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(tmpBrowse(), "0");
    d.conferma("ART2", "80.00");
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(tmpBrowse(), "1");
    EXPECT_EQ(d.progressivi, (std::vector<long>{1, 2}));
    d.conferma("", "");  // given up: no row, no flip
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(tmpBrowse(), "1");
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 2);
    // No to the question deletes nothing.
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 1);
    s->Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(a.conta("tele_s"), 2);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(tmpBrowse(), "0");
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneElenco, SelezioneDopoLEliminazione) {
    struct Caso {
        int righe;
        int eliminata;
        int selezionata;
    };
    for (const Caso& c : {Caso{3, 2, 2}, Caso{3, 3, 2}, Caso{1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.eliminata) + " di " + std::to_string(c.righe));
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        for (int i = 1; i <= c.righe; ++i)
            riga("DC", i);
        auto s = sezione({elenco("D", SelezioneDopo::Segue)});
        ASSERT_TRUE(s->Elenco(0).lista->SelectRow(c.eliminata));
        prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
        s->Elenco(0).ButtonClick("Elimina");
        EXPECT_EQ(s->Elenco(0).lista->RowCount(), c.righe - 1);
        EXPECT_EQ(s->Elenco(0).lista->SelectedRow(), c.selezionata);
    }
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneElenco, CancellazioneRifiutataENessunaRigaSenzaProgressivo) {
    riga("DC", 1);
    auto s = sezione({elenco("D")});
    // The row went from the archive behind the list's back: the delete is refused with its
    // number, and the marker stays.
    s->Elenco(0).lista->Record()->Delete();
    const std::string prima = tmpBrowse();
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    prompt.atteso(base::GenereMessaggio::Errore, "CANCELLAZIONE:");
    s->Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(tmpBrowse(), prima);
    // The archive is gone: the next progressive cannot be found, after the opener's message no
    // dialog opens.
    Dialoghi d;
    d.conferma("EBMQ", "10.00");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(a.radice.cartellaDati("/usr/lav/0001") + "/tele_s" + estensione);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(d.aperti, 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneElenco, NuovaRigaMaiSopraUnaRigaRegistrata) {
    auto s = sezione({elenco("D")});
    Dialoghi d;
    // While the dialog is open another station writes row 1 of the same worker-month.
    d.prima = [this](DialogoRiga&) { riga("DC", 1, prova::CF, "FAVA"); };
    prompt.atteso(base::GenereMessaggio::Errore, "SCRITTURA:140");
    d.conferma("EBMQ", "120.00");
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_TRUE(prompt.esaurito());
    ASSERT_EQ(s->Elenco(0).lista->RowCount(), 1);
    s->Elenco(0).lista->SelectRow(1);
    EXPECT_EQ(s->Elenco(0).lista->Record()->Campo("TSCBCOD")->Valore(), "FAVA")
        << "the stored row is kept";
}

TEST_F(SezioneElenco, TastiDelleListe) {
    Dialoghi d;
    d.conferma("", "");
    struct Caso {
        const char* descrizione;
        int elenchi;
        int tasto;
        Qt::KeyboardModifiers modificatori;
        int apertiAttesi;
        std::vector<long> progressivi;
    };
    riga("EC", 4);
    const Caso casi[] = {
        {"Maiusc+F8, una lista", 1, 119, Qt::ShiftModifier, 1, {1}},
        {"Ctrl+F8, una lista", 1, 119, Qt::ControlModifier, 0, {}},
        {"Ctrl+F8, lista 0 di due", 2, 119, Qt::ControlModifier, 1, {1}},
        {"Maiusc+F8, lista 1 di due", 2, 119, Qt::ShiftModifier, 1, {5}},
        {"Ctrl+Maiusc+F8", 2, 119, Qt::ControlModifier | Qt::ShiftModifier, 0, {}},
        {"Alt+F8", 2, 119, Qt::AltModifier, 0, {}},
        {"Maiusc+F7 senza righe", 1, 118, Qt::ShiftModifier, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        d.aperti = 0;
        d.progressivi.clear();
        std::vector<ElencoRighe> elenchi{elenco("D")};
        if (c.elenchi == 2) elenchi.push_back(elenco("E"));
        auto s = sezione(std::move(elenchi));
        s->KeyUp(c.tasto, c.modificatori);
        EXPECT_EQ(d.aperti, c.apertiAttesi);
        EXPECT_EQ(d.progressivi, c.progressivi);
    }
    // The list relays no help number of its own.
    auto s = sezione({elenco("D")});
    GuidaHtml guida{"lavmente.chm", 0};
    s->IUCGest_HtmlHelp(&guida);
    std::vector<std::pair<std::string, int16_t>> relay;
    cListener ascolto;
    ascolto.onRefreshHelp = [&relay](const std::string& f, int16_t n, const std::string&) {
        relay.emplace_back(f, n);
    };
    s->Listener(&ascolto);
    s->Elenco(0).lista->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(relay.size(), 1u);
    EXPECT_EQ(relay[0], (std::pair<std::string, int16_t>{"", 0}));
}

TEST_F(SezioneElenco, InvioECancSullaListaSecondoIBottoni) {
    // Enter on the focused list changes the selected row, the Delete key asks to delete it; on
    // an empty list, where "Modifica" and "Elimina" are off, both do nothing (Enter is still
    // taken by the section).
    struct Caso {
        const char* descrizione;
        int righe;
        int tasto;
        bool consumato;
        int apertiAttesi;
        bool domanda;
    };
    const Caso casi[] = {
        {"Invio con una riga", 1, 13, true, 1, false},
        {"Invio senza righe", 0, 13, true, 0, false},
        {"Canc con una riga", 1, 46, true, 0, true},
        {"Canc senza righe", 0, 46, false, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        for (int i = 1; i <= c.righe; ++i)
            riga("DC", i);
        Dialoghi d;
        d.conferma("", "");
        auto s = sezione({elenco("D")});
        ElencoDettaglio& e = s->Elenco(0);
        if (c.righe > 0) {
            ASSERT_TRUE(e.lista->SelectRow(1));
        }
        EXPECT_EQ(e.modifica->isEnabled(), c.righe > 0);
        EXPECT_EQ(e.elimina->isEnabled(), c.righe > 0);
        if (c.domanda)
            prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?",
                          1);
        bool consumato = false;
        if (c.tasto == 13) {
            s->show();
            e.lista->setFocus();
            QApplication::processEvents();
            consumato = s->KeyDown(13, Qt::NoModifier);
        } else {
            consumato = e.lista->ListKeyDown(46);
        }
        EXPECT_EQ(consumato, c.consumato);
        EXPECT_EQ(d.aperti, c.apertiAttesi);
        EXPECT_EQ(a.conta("tele_s"), c.righe) << "No to the question deletes nothing";
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(SezioneElenco, RighePostateInQuadratura) {
    auto s = sezione({elenco("D", SelezioneDopo::Nessuna, "TSCBCOD|TSCBIMP")});
    Dialoghi d;
    d.conferma("EBMQ", "120.00");
    s->Elenco(0).ButtonClick("Nuovo");
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(0).lista->SelectRow(1);
    s->Elenco(0).ButtonClick("Elimina");
    ASSERT_EQ(a.ospite->poste.size(), 2u);
    EXPECT_EQ(a.ospite->poste[0].coppia, "TSCBCOD|TSCBIMP");
    EXPECT_EQ(a.ospite->poste[0].causale, "EBMQ");
    EXPECT_FALSE(a.ospite->poste[0].elimina);
    EXPECT_EQ(a.ospite->poste[1].causale, "EBMQ");
    EXPECT_TRUE(a.ospite->poste[1].elimina) << "a deleted row is posted with zero";
    // A list without a posting macro posts nothing.
    auto altra = sezione({elenco("E")});
    d.conferma("ART2", "5.00");
    altra->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(a.ospite->poste.size(), 2u);
}

}  // namespace
}  // namespace kal::desk::editor

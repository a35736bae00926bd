// "Altri importi a conguaglio" of the public-sector company declaration: the typology among its
// three codes, picked from F5 or typed, and the amount.

#include <gtest/gtest.h>

#include <memory>

#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor {
namespace {

// Picks the row of the code, remembering what it was shown.
class SceltaLista : public ui::PresentatoreVistaStatica {
  public:
    // Registers itself as the process-wide presenter for as long as it lives. The destructor sets
    // null instead of restoring an earlier presenter, so two of these must not overlap: the first
    // to go would unregister the other.
    explicit SceltaLista(std::string codice) : codice_(std::move(codice)) {
        ui::impostaPresentatoreVistaStatica(this);
    }
    ~SceltaLista() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    // Returns the index among all the rows, those of another genere included, and -1 when no row
    // of genere 1 carries the code, which stands for closing the list without a choice.
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>& righe) override {
        titolo = t;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].genere == 1 && righe[i].codice == codice_) return static_cast<int>(i);
        return -1;
    }
    std::string titolo;

  private:
    std::string codice_;
};

// The adjustment row 1 of March 2024 of company 0001: 1,250.00.
class AltriImportiConguaglio : public ::testing::Test {
  protected:
    // The archive must exist before OpenTable, and the record needs the number of the opened
    // archive. The row is only prepared here, not saved: the first write is left to Conferma.
    void SetUp() override {
        testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
        ASSERT_TRUE(teleZ2.OpenTable("/usr/lav/0001/tele_z2", 3, 2, 0));
        r = a.vuoto(22);
        r->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
        for (const auto& [n, v] : {std::pair{"DMB_Z2TREC", "AC"},
                                   {"DMB_Z2ANNO", "2024"},
                                   {"DMB_Z2MESE", "3"},
                                   {"DMB_Z2PROG", "1"}})
            r->Campo(n)->ImpostaValore(v);
    }
    // Declared first, so it is built before the archive and the record below and destroyed after
    // them.
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio teleZ2;
    std::unique_ptr<toolbox::AISRecord> r;
};

TEST_F(AltriImportiConguaglio, TipologiaTraITreCodici) {
    struct Caso {
        const char* tipologia;
        const char* importo;
        // Each expected message is the level, a space and the text, as the loop below joins them.
        std::vector<std::string> messaggi;
    };
    const Caso casi[] = {
        {"", "1250.00", {"2 Tipologia conguaglio: campo obbligatorio"}},
        {"2", "1250.00", {"2 Tipologia conguaglio: valore non valido"}},
        {"004", "1250.00", {"2 Tipologia conguaglio: valore non valido"}},
        {"002", "1250.00", {}},
        // No amount: written all the same.
        {"001", "", {}},
    };
    // All cases share the record r, so a case that writes must undo its traces before the next
    // one.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipologia);
        frmDmaAltriImpCong d;
        d.Record(r.get());
        d.KalInput(2)->setText(c.tipologia);
        d.KalInput(9)->setText(c.importo);
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<std::string> m;
        // With nothing shown, m stays empty, which is what the accepted cases expect; back() on an
        // empty list would be undefined.
        if (!log.mostrati.empty())
            for (const auto& v : log.mostrati.back())
                m.push_back(std::to_string(v.livello) + " " + v.testo);
        EXPECT_EQ(m, c.messaggi);
        EXPECT_EQ(d.Changed(), c.messaggi.empty());
        if (!c.messaggi.empty()) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(2));
            continue;
        }
        // A second record takes r's buffer to find the row, then Refresh rereads it, so the checks
        // see what was stored and not what the window left in r.
        auto letto = a.vuoto(22);
        letto->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
        letto->ImpostaBuffer(r->Buffer());
        ASSERT_EQ(letto->Refresh(), 0);
        EXPECT_EQ(letto->Campo("DMB_TIPCONG")->Valore(), c.tipologia);
        // An empty amount is compared as 0: case "001" must read back zero.
        EXPECT_EQ(letto->Campo("DMB_Z2IMPORTO")->Decimale(),
                  testing::dec(*c.importo != '\0' ? c.importo : "0"));
        // Without the delete and the two Svuota, "002" and its 1250.00 would still be there when
        // case "001" starts.
        ASSERT_EQ(letto->Delete(), 0);
        r->Campo("DMB_TIPCONG")->Svuota();
        r->Campo("DMB_Z2IMPORTO")->Svuota();
    }
}

TEST_F(AltriImportiConguaglio, ListaF5) {
    ui::VistaStatica lista;
    sbCaricaVistaTipologiaConguaglio("DMB_TIPCONG", lista);
    ASSERT_EQ(lista.righe().size(), 4u);
    std::string descrizione;
    ASSERT_TRUE(lista.CercaCodice("003", descrizione));
    // \xE0 is a single byte, the accented a of Latin-1; the space after it ends the hex escape.
    EXPECT_EQ(descrizione,
              "Arretrato Conguaglio esonero contributivo parit\xE0 di genere articolo 5 legge "
              "n.162/2021. Circolare n. 137/2022");
    // The field name selects the list: a field other than the typology adds no rows.
    ui::VistaStatica altra;
    sbCaricaVistaTipologiaConguaglio("DMB_Z2IMPORTO", altra);
    EXPECT_TRUE(altra.righe().empty());
    // F5 on the typology: the picked code reaches the field; closed without a choice, the
    // typed code stays.
    frmDmaAltriImpCong d;
    d.Record(r.get());
    {
        // The inner block ends this presenter's registration before the next one is built.
        SceltaLista scelta("002");
        emit d.KalInput(2)->KalAzione(2, "F5");
        EXPECT_EQ(scelta.titolo, "Tipologia conguaglio");
    }
    // Read from r without Conferma: the pick reaches the bound record at once.
    EXPECT_EQ(r->Campo("DMB_TIPCONG")->Valore(), "002");
    {
        SceltaLista nessuna("");
        emit d.KalInput(2)->KalAzione(2, "F5");
    }
    // "002" is left over from the first pick, so a cancelled list that blanked the field would
    // fail here.
    EXPECT_EQ(r->Campo("DMB_TIPCONG")->Valore(), "002");
}

}  // namespace
}  // namespace kal::desk::editor

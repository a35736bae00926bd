// The additional information of a UniEmens-CIG element: the causal opens the inputs, a new row
// takes the element's ticket, the row's checks, and "Annulla" that gives the row back as it was.

#include <gtest/gtest.h>

#include "filing_desk/editor/sezioni/frm_uniemens_cig_info_agg.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's ordinary CIG of March 2024 with direct payment, ticket "2024CIGO000123", and a
// new information row of it.
class InformazioniAggiuntive : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("unicigrv", "/usr/lav/0001/unicigrv");
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/unicigrv", 3, 2, 0));
        elemento.Campo("TUCIDENT")->ImpostaValore("2024CIGO000123");
        riga = a.vuoto(36);
        riga->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveRiga();
    }
    void chiaveRiga() {
        riga->Svuota();
        for (const auto& [n, v] : {std::pair{"TRVTR_PER", "KC"},
                                   {"TRVANNO", "2024"},
                                   {"TRVMESE", "3"},
                                   {"TRVMATRINPS", prova::POSIZIONE},
                                   {"TRVCFDIP", prova::CF},
                                   {"TRVNUMELE", "1"},
                                   {"TRVDATRET", "1"},
                                   {"TRVPROREC", "1"}})
            ASSERT_TRUE(riga->Campo(n)->ImpostaValore(v)) << n;
    }
    void apri(frmUniemensCigInfoAgg& d, int32_t modo) {
        d.Record(riga.get());
        d.NuovaRiga(modo == 0);
        d.ImVar(modo);
        d.RecordTeleR(&elemento);
        d.Form_Load();
        d.show();
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio arc;
    toolbox::AISRecord elemento{pds::unicig_r::tracciato};
    std::unique_ptr<toolbox::AISRecord> riga;
};

TEST_F(InformazioniAggiuntive, LaCausaleApreICampi) {
    frmUniemensCigInfoAgg d;
    apri(d, 0);
    EXPECT_EQ(riga->Campo("TUKINFOTICKET")->Valore(), "2024CIGO000123");
    EXPECT_FALSE(d.KalInput(4)->isEnabled()) << "the ticket is never typed";
    EXPECT_FALSE(d.KalInput(1)->isEnabled());
    EXPECT_FALSE(d.KalCombo(0)->isEnabled());
    prova::digita(d.KalInput(0), "0035");
    EXPECT_TRUE(d.KalInput(1)->isEnabled());
    EXPECT_TRUE(d.KalInput(3)->isEnabled());
    EXPECT_TRUE(d.KalCombo(0)->isEnabled());
    EXPECT_EQ(d.DescrizioneCausale(), "Assegni nucleo familiare correnti");
    prova::digita(d.KalInput(2), "2024");
    prova::digita(d.KalInput(0), "");
    EXPECT_TRUE(riga->Campo("TRVKINFOANNO")->Vuoto()) << "no causal, no values";
    EXPECT_FALSE(d.KalInput(2)->isEnabled());
    EXPECT_EQ(d.DescrizioneCausale(), "");
}

TEST_F(InformazioniAggiuntive, ControlliDellaRiga) {
    struct Caso {
        const char* descrizione;
        const char* causale;
        const char* motivo;
        const char* mese;
        const char* importo;
        std::vector<std::pair<int, std::string>> attesi;
        bool scritta;
    };
    // 37.50 of current family allowance for March 2024.
    const Caso casi[] = {
        {"riga completa", "0035", "ANF marzo", "3", "37.50", {}, true},
        {"causale fuori dal flusso",
         "L019",
         "ANF marzo",
         "3",
         "37.50",
         {{1, "Codice causale: valore non valido"}},
         true},
        {"mese mancante",
         "0035",
         "ANF marzo",
         "",
         "37.50",
         {{2, "Mese: campo obbligatorio"}},
         false},
        {"senza causale",
         "",
         "",
         "",
         "",
         {{2, "Codice causale: campo obbligatorio"},
          {2, "Motivo: campo obbligatorio"},
          {2, "Anno: campo obbligatorio"},
          {2, "Mese: campo obbligatorio"},
          {2, "Importo: campo obbligatorio"}},
         false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        chiaveRiga();
        frmUniemensCigInfoAgg d;
        apri(d, 0);
        prova::digita(d.KalInput(0), k.causale);
        prova::digita(d.KalInput(1), k.motivo);
        if (*k.causale != '\0') prova::digita(d.KalInput(2), "2024");
        riga->Campo("TRVKINFOMESE")->ImpostaValore(k.mese);
        prova::digita(d.KalInput(3), k.importo);
        desk::prova::LogRegistrato log;
        d.Conferma();
        if (k.attesi.empty()) {
            EXPECT_TRUE(log.mostrati.empty());
        } else {
            ASSERT_EQ(log.mostrati.size(), 1u);
            ASSERT_EQ(log.mostrati[0].size(), k.attesi.size());
            for (std::size_t i = 0; i < k.attesi.size(); ++i) {
                EXPECT_EQ(log.mostrati[0][i].livello, k.attesi[i].first);
                EXPECT_EQ(log.mostrati[0][i].testo, k.attesi[i].second);
            }
        }
        EXPECT_EQ(d.Changed(), k.scritta);
        EXPECT_EQ(a.conta("unicigrv"), k.scritta ? 1 : 0);
        if (std::string(k.descrizione) == "mese mancante") {
            EXPECT_EQ(d.focusWidget(), static_cast<QWidget*>(d.KalCombo(0)));
        }
        riga->Delete();
    }
}

TEST_F(InformazioniAggiuntive, AnnullaRestituisceLaRiga) {
    riga->Campo("TRVKINFOCAUS")->ImpostaValore("L036");
    riga->Campo("TRVKINFOID")->ImpostaValore("Arretrati febbraio");
    riga->Campo("TUKINFOTICKET")->ImpostaValore("2024CIGO000098");
    const std::string prima = riga->Buffer();
    frmUniemensCigInfoAgg d;
    apri(d, 1);
    EXPECT_EQ(riga->Campo("TUKINFOTICKET")->Valore(), "2024CIGO000098")
        << "a changed row keeps its ticket";
    prova::digita(d.KalInput(1), "Arretrati gennaio");
    d.Annulla();
    EXPECT_EQ(riga->Buffer(), prima);
    EXPECT_FALSE(d.Changed());
}

}  // namespace
}  // namespace kal::desk::editor

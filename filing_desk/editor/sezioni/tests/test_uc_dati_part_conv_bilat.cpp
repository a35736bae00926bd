// The bilateral agreements of the worker's month: the "H" rows of tele_s listed with their
// month's name, and the row dialog's checks of the code (INPS's causal or a special code) and of
// the total, month and year.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_conv_bilat.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_conv_bilat.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's special-data record of March 2024, and INPS's causal table with the agreement
// causal "ENB1" and a causal of another kind, "ZZZZ".
class ConvenzioniBilaterali : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        testing::creaArchivio("cauinps", "/usr/base/cauinps");
        for (const auto& [tipo, codice] : {std::pair{"A", "ENB1"}, {"B", "ZZZZ"}})
            testing::aggiungiRecord("/usr/base/cauinps", testing::CostruttoreRecord("cauinps")
                                                             .testo("UNICAINPTREC", tipo)
                                                             .testo("UNICAINPCAUS", codice)
                                                             .dati());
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
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    void riga(const char* tipo, long progressivo, const char* codice, const char* mese) {
        auto r = a.vuoto(7);
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", prova::CF},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"},
                                   {"TSCBCOD", codice},
                                   {"TSCBMESE", mese},
                                   {"TSCBANNO", "2024"}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("tele_s", *r);
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> padre;
};

TEST_F(ConvenzioniBilaterali, RigheHDelMeseConIlNomeDelMese) {
    riga("HC", 1, "EBMQ", "12");
    riga("HC", 2, "EBMQ", "0");  // same code, kept: the section makes no uniqueness test
    riga("DC", 3, "", "0");      // an arrears row of the same worker-month
    auto s = fnNuovaSezioneConvBilat();
    a.ospita(*s, *padre);
    KalListView& lista = *s->Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 2);
    EXPECT_EQ(lista.item(0, 5)->text().toStdString(), "Dicembre");
    EXPECT_EQ(lista.item(1, 5)->text().toStdString(), "");
    EXPECT_EQ(s->fnCercaUltimoRigo(), 3) << "numbered among the H rows only";
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
    // A new row through the dialog: the code of the special list, 150.00 over 3 months of 2024.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 3);
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "HC");
        prova::digita(d.KalInput(0), "FAVA");
        prova::digita(d.KalInput(17), "150.00");
        prova::digita(d.KalInput(16), "2024");
        d.Record()->Campo("TSCBMESE")->ImpostaValore("3");
        d.Conferma();
    };
    s->Elenco(0).ButtonClick("Nuovo");
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_EQ(lista.item(2, 0)->text().toStdString(), "FAVA");
    EXPECT_EQ(lista.item(2, 5)->text().toStdString(), "Marzo");
    EXPECT_EQ(a.conta("tele_s"), 4);
}

TEST_F(ConvenzioniBilaterali, ControlliDellaRiga) {
    struct Caso {
        const char* descrizione;
        const char* codice;
        const char* importo;
        const char* mese;
        const char* anno;
        std::vector<std::pair<int, std::string>> attesi;
        int fuoco;  // input of the first fault; -1 the month list; -2 none
    };
    const Caso casi[] = {
        {"codice speciale fuori tabella", "ART2", "80.00", "3", "2024", {}, -2},
        {"causale della tabella", "ENB1", "80.00", "3", "2024", {}, -2},
        {"causale di altro tipo",
         "ZZZZ",
         "80.00",
         "3",
         "2024",
         {{1, "Codice: valore non valido"}},
         0},
        {"importo, mese e anno vuoti",
         "ENB1",
         "",
         "",
         "",
         {{1, "Importo: campo non compilato"},
          {1, "Mese: campo non compilato"},
          {1, "Anno: campo non compilato"}},
         17},
        {"soltanto il mese", "ENB1", "80.00", "", "2024", {{1, "Mese: campo non compilato"}}, -1},
        {"codice e anno vuoti",
         "",
         "80.00",
         "3",
         "",
         {{2, "Codice: campo obbligatorio"}, {1, "Anno: campo non compilato"}},
         0},
    };
    toolbox::AISArchivio teleS;
    ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        auto r = a.vuoto(7);
        r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        frmInsModConvBilat d;
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        prova::digita(d.KalInput(0), k.codice);
        prova::digita(d.KalInput(17), k.importo);
        prova::digita(d.KalInput(16), k.anno);
        r->Campo("TSCBMESE")->ImpostaValore(k.mese);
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
        const bool bloccante = !k.attesi.empty() && k.attesi[0].first == 2;
        EXPECT_EQ(d.Changed(), !bloccante) << "only the empty code stops the write";
        if (bloccante) {
            QWidget* atteso = k.fuoco == -1 ? static_cast<QWidget*>(d.KalCombo(0))
                                            : static_cast<QWidget*>(d.KalInput(k.fuoco));
            EXPECT_EQ(d.focusWidget(), atteso);
        }
        r->Delete();
    }
}

TEST_F(ConvenzioniBilaterali, TabellaDelleCausaliMancante) {
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(a.radice.cartellaDati("/usr/base") + "/cauinps" + estensione);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio.");
    EXPECT_FALSE(fnEsisteCausaleConvBilat("ENB1"));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor

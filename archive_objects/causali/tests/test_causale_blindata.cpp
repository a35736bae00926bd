// The locked-causal selector's check of a typed code: the missing and the absent code, the
// typology rule on a causal read from the archive, the used-goods scheme's causals read once, and
// the message boxes it shows or keeps silent.

#include <gtest/gtest.h>

#include "archive_objects/causali/causale_blindata.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// The used-goods scheme's causals: what the archive object would load.
struct SchemaProva : ArchivioCausaliSchema {
    std::vector<CausaleSchema> causali;
    std::string tipoRecord;
    std::vector<std::string>* chiavi = nullptr;  // "kind|code|filter" of each key written
    int OpenArchivio(int, int, int) override { return 3; }
    std::string TipoRecord() override { return tipoRecord; }
    void SetKey0(const std::string& tipo, int32_t codice, bool filtro) override {
        if (chiavi)
            chiavi->push_back(tipo + "|" + std::to_string(codice) + "|" + (filtro ? "F" : ""));
    }
    int Load(bool) override { return 0; }
    std::vector<CausaleSchema> Elementi() override { return causali; }
    void CloseArchivio() override {}
};

class SelettoreCausali : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaArchivioCausali(radice.dati());
        cUniBusCAUSAB c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        // A sales invoice, a purchase invoice, and an accounting operation of the used-goods
        // scheme: register 64 with movement 16.
        salva(c, 1, "FATTURA DI VENDITA", 1, 0, 0);
        salva(c, 11, "FATTURA DI ACQUISTO", 16, 0, 0);
        salva(c, 1200, "OPERAZIONE BENI USATI", 64, 16, 0);
        salva(c, 1201, "VENDITA BENI USATI", 64, 16, 7);
        salva(c, 1202, "NOTA BENI USATI", 64, 16, 8);
        for (const auto& [codice, agenzia] : {std::pair{1300, 5}, std::pair{1301, 6}}) {
            salva(c, codice, "OPERAZIONE AGENZIA", 64, 16, 0);
            c.ImpostaFldCausaleAgenzieDiViaggio(agenzia);
            ASSERT_EQ(c.Save(3), 0);
        }
        c.CloseArchivio();
        impostaCreaArchivioCausaliSchema([this](std::string_view progId) {
            ++schemiCreati;
            auto s = std::make_unique<SchemaProva>();
            if (progId == PROGID_CAUSALI_AGENZIE) {
                // 5 a variation note of sale that credits, 6 an invoice of sale.
                s->tipoRecord = "A";
                s->causali = {{5, 2, 0, true, 2}, {6, 4, 0, false, 0}};
                s->chiavi = &chiaviAgenzie;
            } else {
                EXPECT_EQ(progId, PROGID_CAUSALI_BENI_USATI);
                // 7 an invoice of sale, 8 a credit note of sale, 9 a purchase.
                s->causali = {{7, 2, 1, false, 0}, {8, 4, 2, false, 0}, {9, 1, 1, false, 0}};
            }
            return std::unique_ptr<ArchivioCausaliSchema>(std::move(s));
        });
    }
    void TearDown() override { impostaCreaArchivioCausaliSchema({}); }

    static void salva(cUniBusCAUSAB& c, int32_t codice, const char* descrizione, int32_t registro,
                      int32_t movimento, int32_t beniUsati) {
        prova::salvaCausale(c, codice, descrizione, registro, movimento, beniUsati);
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato finestre;
    int schemiCreati = 0;
    std::vector<std::string> chiaviAgenzie;
};

TEST_F(SelettoreCausali, CodiceMancante) {
    cCausaleBlind s;
    EXPECT_EQ(s.Messaggi(), nullptr);
    EXPECT_TRUE(s.ControlliCausale(true));
    ASSERT_NE(s.Messaggi(), nullptr);
    EXPECT_TRUE(s.Messaggi()->empty());
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesNessuno);
    s.ImpostaCodiceObbligatorio(true);
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(*s.Messaggi(),
              std::vector<std::string>{"Non \xe8 stato specificato alcun codice causale."});
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesCausaleInesistente);
    EXPECT_TRUE(finestre.mostrati().empty());
    // Not silent: the same message in a box.
    finestre.atteso(base::GenereMessaggio::Avviso, "alcun codice causale");
    EXPECT_FALSE(s.ControlliCausale());
    ASSERT_EQ(finestre.mostrati().size(), 1u);
    EXPECT_EQ(finestre.mostrati()[0].stile, 48);
    EXPECT_EQ(finestre.mostrati()[0].titolo, "Attenzione!!");
}

TEST_F(SelettoreCausali, CodiceLettoETipologia) {
    cCausaleBlind s;
    // Typology 6: an invoice for the sales register.
    s.ImpostaTipologiaCausale(6);
    s.ImpostaCodice(1);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_EQ(s.Codice(), 1);
    EXPECT_EQ(s.Descrizione(), "FATTURA DI VENDITA");
    // The causal's record and, past it, the five descriptions of the view (to byte 2228).
    EXPECT_EQ(s.Buffer().size(), 2228u);
    s.ImpostaCodice(12345);
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(*s.Messaggi(),
              std::vector<std::string>{"Codice causale 12345 non presente in archivio."});
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesCausaleInesistente);
    // The purchase invoice does not agree with the sales typology.
    s.ImpostaCodice(11);
    EXPECT_FALSE(s.ControlliCausale(true));
    ASSERT_EQ(s.Messaggi()->size(), 1u);
    EXPECT_EQ(s.Messaggi()->front(),
              "La causale selezionata non \xe8 congruente, poich\xe9 non \xe8 relativa ad una "
              "fattura da riportare nel registro delle vendite.");
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesTipologiaErrata);
    EXPECT_TRUE(finestre.mostrati().empty());
    // Typologies without a rule take every causal.
    for (int32_t tipologia : {85, 0, 200}) {
        s.ImpostaTipologiaCausale(tipologia);
        EXPECT_TRUE(s.ControlliCausale(true)) << tipologia;
        EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesNessuno);
    }
    // Kept open between checks with cycles optimised, closed when the setting goes back.
    s.ImpostaOttimizzaCicli(true);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_TRUE(s.ControlliCausale(true));
    s.ImpostaOttimizzaCicli(false);
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(SelettoreCausali, CausaliDelloSchemaBeniUsati) {
    cCausaleBlind s;
    // Typology 112: a sale, or an accounting operation whose used-goods causal is an invoice of
    // sale of the scheme.
    s.ImpostaTipologiaCausale(112);
    s.ImpostaCodice(1200);
    EXPECT_FALSE(s.ControlliCausale(true));  // no used-goods causal: the list is not read
    EXPECT_EQ(schemiCreati, 0);
    s.ImpostaCodice(1201);
    EXPECT_TRUE(s.ControlliCausale(true));
    s.ImpostaCodice(1202);  // the scheme's 8 is a credit note
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesTipologiaErrata);
    EXPECT_EQ(schemiCreati, 1);
    s.ImpostaCodice(1);
    EXPECT_TRUE(s.ControlliCausale(true));
}

TEST_F(SelettoreCausali, CausaliDelloSchemaAgenzie) {
    cCausaleBlind s;
    // Typology 127: a credit note of sale; of the travel-agency scheme only the variation notes
    // whose operation credits are.
    s.ImpostaTipologiaCausale(127);
    s.ImpostaCodice(1300);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_EQ(chiaviAgenzie, (std::vector<std::string>{"A|0|", "A|32767|F"}));
    s.ImpostaCodice(1301);
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesTipologiaErrata);
    EXPECT_EQ(schemiCreati, 1);
}

TEST_F(SelettoreCausali, SchemaNonInstallatoEPersonalizzazione) {
    impostaCreaArchivioCausaliSchema({});
    cCausaleBlind s;
    s.ImpostaTipologiaCausale(112);
    s.ImpostaCodice(1201);
    // The scheme's library missing: the check fails, reported, with no message of its own.
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_TRUE(s.Messaggi()->empty());
    EXPECT_EQ(s.Error()->ErrorCount(), 1);
    // A customised description asked for where no customisation archive exists: the causal is
    // checked with its own description, the failed opening recorded.
    s.ImpostaTipologiaCausale(6);
    s.ImpostaCodice(1);
    s.ImpostaTipoAttivita(1);
    s.ImpostaCodiceAzienda(12);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_EQ(s.Descrizione(), "FATTURA DI VENDITA");
    EXPECT_EQ(s.Error()->ErrorCount(), 2);
    s.ImpostaCodice(11);
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesTipologiaErrata);
    EXPECT_TRUE(finestre.mostrati().empty());
}

TEST_F(SelettoreCausali, DescrizionePersonalizzata) {
    prova::creaArchivioPersonalizzazioni(radice.dati());
    cUniBusPERSCAUB p;
    ASSERT_GE(p.OpenArchivio(3, 2, 0), 0);
    // Company 12 customises causal 1 for the business; its model 7 customises 1 and 11, and
    // causal 1 for the professional activity without the customised description applying.
    const struct {
        const char* tipo;
        int32_t attivita, causale, codice;
        bool applica;
        const char* descrizione;
    } personalizzazioni[] = {
        {"B", 1, 1, 12, true, "VENDITE DITTA 12"},
        {"A", 1, 1, 7, true, "VENDITE MODELLO 7"},
        {"A", 1, 11, 7, true, "ACQUISTI MODELLO 7"},
        {"B", 2, 1, 12, false, "NON APPLICATA"},
    };
    for (const auto& r : personalizzazioni) {
        p.SetDefault(true);
        p.SetKey0(r.tipo, r.attivita, r.causale, r.codice);
        p.ImpostaFldPersonalizzaDescrizione(r.applica);
        p.ImpostaFldDescrizione(r.descrizione);
        ASSERT_EQ(p.Save(2), 0);
    }
    p.CloseArchivio();
    const struct {
        int32_t attivita, azienda, modello, codice, tipologia;
        bool esito;
        const char* descrizione;
    } casi[] = {
        {1, 12, 7, 1, 6, true, "VENDITE DITTA 12"},       // the company's own first
        {1, 0, 7, 1, 6, true, "VENDITE MODELLO 7"},       // the model's
        {1, 12, 7, 11, 0, true, "ACQUISTI MODELLO 7"},    // the company has none: the model's
        {2, 12, 0, 1, 6, true, "FATTURA DI VENDITA"},     // not applying: the causal's own
        {0, 12, 7, 1, 6, true, "FATTURA DI VENDITA"},     // no activity: no customisation asked
        {1, 12, 7, 11, 6, false, "ACQUISTI MODELLO 7"},   // the typology still refuses it
    };
    cCausaleBlind s;
    for (const auto& c : casi) {
        s.ImpostaTipoAttivita(c.attivita);
        s.ImpostaCodiceAzienda(c.azienda);
        s.ImpostaCodiceAziendaRif(c.modello);
        s.ImpostaTipologiaCausale(c.tipologia);
        s.ImpostaCodice(c.codice);
        EXPECT_EQ(s.ControlliCausale(true), c.esito) << c.codice << " " << c.azienda;
        EXPECT_EQ(s.Descrizione(), c.descrizione) << c.codice << " " << c.azienda;
    }
    // Kept open between checks with cycles optimised.
    s.ImpostaOttimizzaCicli(true);
    s.ImpostaTipoAttivita(1);
    s.ImpostaCodiceAzienda(12);
    s.ImpostaCodice(1);
    s.ImpostaTipologiaCausale(6);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_EQ(s.Descrizione(), "VENDITE DITTA 12");
    s.ImpostaOttimizzaCicli(false);
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi

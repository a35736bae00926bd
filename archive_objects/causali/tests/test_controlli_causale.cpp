// The causal's own checks: the selector of its management examining the record's causal, and the
// descriptions of the linked causals completed from their areas.

#include <gtest/gtest.h>

#include <map>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// A linked area's causals; `guasto` makes every read fail.
struct LettoreProva : LettoreCausaleCollegata {
    std::map<int32_t, std::string> causali;
    bool guasto = false;
    bool aperto = false;
    int letture = 0;
    std::string corrente;
    void ImpostaError(Collettore) override {}
    bool Aperto() const override { return aperto; }
    int Apri() override {
        aperto = true;
        return 3;
    }
    // Outcomes: -1 for a failed read, 1 for a code not in the map, 0 for one found. Only a found
    // code changes corrente, so Descrizione() belongs to this read only after a 0.
    int Leggi(int32_t codice) override {
        ++letture;
        if (guasto) return -1;
        const auto it = causali.find(codice);
        if (it == causali.end()) return 1;
        corrente = it->second;
        return 0;
    }
    std::string Descrizione() override { return corrente; }
    void Chiudi() override { aperto = false; }
};

// Causals 1 and 11 are saved under the default management, 2000 only in the archive "Causa". That
// split lets a test tell which of the two archives a check has read.
class ControlliCausale : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaArchivioCausali(radice.dati());
        prova::creaArchivioCausali(radice.dati(), "Causa");
        {
            cUniBusCAUSAB c;
            ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
            prova::salvaCausale(c, 1, "FATTURA DI VENDITA", 1);
            prova::salvaCausale(c, 11, "FATTURA DI ACQUISTO", 16);
        }
        {
            cUniBusCAUSAB c;
            // This must come before OpenArchivio(), since the management in force decides which
            // archive is opened.
            c.ImpostaGestioneBlindata(false);
            ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
            prova::salvaCausale(c, 2000, "SOLO ORDINARIA");
        }
        impostaCreaLettoreCausaleCollegata([this](std::string_view progId) {
            auto l = std::make_unique<LettoreProva>();
            // The map only borrows the reader: ownership leaves with the returned unique_ptr, and
            // a later reader for the same progId replaces the entry. An entry also proves that a
            // reader was asked for, which the tests use to see whether a step ran.
            lettori[std::string(progId)] = l.get();
            if (progId == PROGID_CAUSALI_ADV) {
                l->causali = {{5, "VENDITA PACCHETTO"}};
                // The flag is copied when the reader is created, so a test must set adviGuasto
                // before the call that creates it.
                l->guasto = adviGuasto;
            } else if (progId == PROGID_CAUSALI_BNS) {
                l->causali = {{12, "ACQUISTO CESPITE"}};
            }
            return std::unique_ptr<LettoreCausaleCollegata>(std::move(l));
        });
    }
    // The installed factories capture the fixture or a test's local variable. Left in place, they
    // would refer to destroyed objects in the next test.
    void TearDown() override {
        impostaCreaLettoreCausaleCollegata({});
        impostaCreaSelettoreCausaleComune({});
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato nessunaFinestra;  // the checks run silent
    std::map<std::string, LettoreProva*> lettori;
    bool adviGuasto = false;
};

TEST_F(ControlliCausale, DatiCompleti) {
    cUniBusCAUSAB c;
    c.SetDefault(true);
    c.ImpostaFldDescrizioneCausaleMagazzino("VECCHIA");
    int32_t completati = 0;
    // No linked code: nothing read, every description emptied.
    EXPECT_EQ(c.DatiCompleti(0, &completati), 1);
    EXPECT_EQ(completati, 0);
    EXPECT_EQ(c.FldDescrizioneCausaleMagazzino(), "");
    EXPECT_TRUE(lettori.empty());

    c.ImpostaFldCausaleBeniStrumentali(12);
    c.ImpostaFldCausaleAgenzieDiViaggio(5);
    c.ImpostaFldCausaleContatenataImpresa(1);
    c.ImpostaFldCausaleContatenataProfessionista(2000);
    c.ImpostaFldCausaleMagazzino(3);
    // The first argument is a mask of the steps to run, 0 standing for all of them; completati
    // receives the bits of the steps that found a description. Here only bit 4 is asked for, so 12
    // is read and the travel agency's 5 is not.
    EXPECT_EQ(c.DatiCompleti(4, &completati), 0);
    EXPECT_EQ(completati, 4);
    EXPECT_EQ(c.FldDescrizioneCausaleBeniStrumentali(), "ACQUISTO CESPITE");
    EXPECT_EQ(c.FldDescrizioneCausaleAgenzieDiViaggio(), "");  // its step did not run
    EXPECT_TRUE(c.IsArchivioClosed());
    // The chained causals come from the locked causals even under ordinary management: 2000 is
    // only in "Causa".
    c.ImpostaGestioneBlindata(false);
    completati = 0;
    // One description found is enough for a result of 0: causal 1 sets bit 8, while 2000 is
    // missing from the locked causals and leaves bit 16 out.
    EXPECT_EQ(c.DatiCompleti(8 | 16, &completati), 0);
    EXPECT_EQ(completati, 8);
    EXPECT_EQ(c.FldDescrizioneCausaleContatenataImpresa(), "FATTURA DI VENDITA");
    EXPECT_EQ(c.FldDescrizioneCausaleContatenataProfessionista(), "");
    // A warehouse causal that does not exist.
    EXPECT_EQ(c.DatiCompleti(64), 1);
    EXPECT_EQ(c.FldDescrizioneCausaleMagazzino(), "");
    // All seven: the travel agency's and the others found.
    completati = 0;
    EXPECT_EQ(c.DatiCompleti(0, &completati), 0);
    // Bits 1, 4 and 8 stand for codes 5, 12 and 1. Causals 2000 and 3 are not found, yet they do
    // not turn the result into 1.
    EXPECT_EQ(completati, 1 | 4 | 8);
    EXPECT_EQ(c.FldDescrizioneCausaleAgenzieDiViaggio(), "VENDITA PACCHETTO");
    // The pointer is borrowed, so this line needs c to keep its reader alive after the call.
    EXPECT_FALSE(lettori.at(std::string(PROGID_CAUSALI_ADV))->aperto);
}

TEST_F(ControlliCausale, FallimentoFermaIPassi) {
    adviGuasto = true;
    cUniBusCAUSAB c;
    c.SetDefault(true);
    c.ImpostaFldCausaleAgenzieDiViaggio(5);
    c.ImpostaFldCausaleCentriCostoRicavi(7);
    // Mask 3 asks for steps 1 and 2. The first fails, so the second never asks for its reader and
    // the map has no entry for it.
    EXPECT_EQ(c.DatiCompleti(3), -1);
    EXPECT_EQ(lettori.count(std::string(PROGID_CAUSALI_CCR)), 0u);
}

TEST_F(ControlliCausale, SelettoreBlindato) {
    cUniBusCAUSAB c;
    // The locked typology goes to the selector, not the ordinary one: 6 wants a sales invoice.
    c.ImpostaTipologiaCausaleBlindata(6);
    c.ImpostaTipologiaCausale(7);
    c.SetDefault(true);
    c.ImpostaFldCodice(1);
    // A passed check reloads the record from the causal found, so this text must disappear.
    c.ImpostaFldDescrizione("DA SOSTITUIRE");
    EXPECT_EQ(c.ControllaCausale(true), 0);
    EXPECT_EQ(c.FldDescrizione(), "FATTURA DI VENDITA");
    EXPECT_EQ(c.Messages()->Count(), 0);
    c.ImpostaFldCodice(11);
    EXPECT_EQ(c.ControllaCausale(true), 1);
    ASSERT_EQ(c.Messages()->Count(), 1);
    const auto m = c.Messages()->Item(0);
    EXPECT_EQ(m->Campo(), "CACOD");
    EXPECT_EQ(m->Tipo(), 2);
    // The text is in a single-byte encoding, where \xe8 and \xe9 are the accented e's. rfind at
    // position 0 compares only the beginning, leaving the reason that follows free.
    EXPECT_EQ(m->Testo().rfind("La causale selezionata non \xe8 congruente, poich\xe9 ", 0), 0u);
    EXPECT_EQ(c.FldCodice(), 11);
    // A link object that refuses every message: nothing posted, 0.
    struct Censore : AscoltatoreLink {
        void OnMessage(MessageRecord&, int& risposta) override { risposta = 1; }
    } censore;
    c.LinkObject()->Aggiungi(censore);
    // Causal 11 is still not congruent, but the result follows the messages actually posted. The
    // message of the previous call is gone too.
    EXPECT_EQ(c.ControllaCausale(true), 0);
    EXPECT_EQ(c.Messages()->Count(), 0);
    // censore is declared after c and destroyed before it, so it is removed while both still
    // exist.
    c.LinkObject()->Rimuovi(censore);
}

TEST_F(ControlliCausale, SelettoreDelleTabelleComuni) {
    struct Comune : SelettoreCausaleComune {
        // Points to a variable of the test, because the selector itself is handed over to the code
        // under test.
        int32_t* tipologia;
        explicit Comune(int32_t* t) : tipologia(t) {}
        void ImpostaInibisciFiltriSuAziende(bool) override {}
        void ImpostaTipoAziendaRiferimento(const std::string&) override {}
        void ImpostaCodiceAzienda(int32_t) override {}
        void ImpostaCodiceAziendaRif(int32_t) override {}
        void ImpostaTipologiaCausale(int32_t v) override { *tipologia = v; }
        void ImpostaCodice(int32_t) override {}
        bool ControlliCausale(bool) override { return false; }
        std::string Buffer() override { return {}; }
        int TipoMessaggio() override { return 4; }
        std::vector<std::string> Messaggi() override { return {"primo", "secondo"}; }
        void ImpostaTipoVista(int32_t) override {}
        int32_t VistaCausali() override { return 1; }
    };
    int32_t tipologia = 0;
    cUniBusCAUSAB c;
    c.ImpostaGestioneBlindata(false);
    c.ImpostaTipologiaCausale(7);
    c.ImpostaTipologiaCausaleBlindata(6);
    // Without the common tables' library the check fails, recorded.
    EXPECT_EQ(c.ControllaCausale(true), 1);
    EXPECT_EQ(c.Error()->ErrorCount(), 1);
    impostaCreaSelettoreCausaleComune(
        [&tipologia] { return std::make_unique<Comune>(&tipologia); });
    c.SetDefault(true);
    c.ImpostaFldCodice(2000);
    EXPECT_EQ(c.ControllaCausale(true), 1);
    // The reverse of the locked case: under ordinary management the selector receives 7, not the
    // locked 6.
    EXPECT_EQ(tipologia, 7);
    EXPECT_EQ(c.Messages()->Count(), 2);
    EXPECT_EQ(c.FldCodice(), 2000);  // not passed: the record stays
}

}  // namespace
}  // namespace kal::archivi

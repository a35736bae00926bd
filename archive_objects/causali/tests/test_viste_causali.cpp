// The causal views: the locked-causal selector's list "Lista Causali" (which causals it lists, in
// which order, with which columns and computed descriptions, where it opens and what the pick
// leaves in the record), and the causal class's views through the selector of its management.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "archive_objects/causali/causale_blindata.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace ca = pds::uniarc01::causali;
namespace dv = ca::descrizioni_vista;

// A line of a view read by field name: the causal's record with the five descriptions after it.
class Riga {
  public:
    explicit Riga(const std::string& immagine) : r_(ca::tracciato) {
        for (const auto& c : dv::campi)
            r_.AggiungiCampo(c.nome, static_cast<int>(c.tipo), c.offset, c.lunghezza, c.lunghezza,
                             c.decimali);
        r_.ImpostaBuffer(immagine);
    }
    std::string operator[](std::string_view campo) const { return r_.Campo(campo)->Valore(); }
    int32_t codice() const { return std::stoi((*this)["CACOD"]); }

  private:
    toolbox::AISRecord r_;
};

// Records what each view shows and picks the line of the causal asked for (none: leaves it).
struct PresentatoreProva : PresentatoreVistaTabella {
    int32_t scegli = 0;
    int mostrate = 0;
    std::string titolo;
    std::vector<ColonnaVistaTabella> colonne;
    std::vector<std::string> righe;
    int righeVisibili = 0;
    int rigaIniziale = -1;
    int mostra(const std::string& t, const std::vector<ColonnaVistaTabella>& c,
               const std::vector<std::string>& r, int visibili, int iniziale) override {
        ++mostrate;
        titolo = t;
        colonne = c;
        righe = r;
        righeVisibili = visibili;
        rigaIniziale = iniziale;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (Riga(r[i]).codice() == scegli) return static_cast<int>(i);
        return -1;
    }
    std::vector<int32_t> codici() const {
        std::vector<int32_t> v;
        for (const auto& r : righe)
            v.push_back(Riga(r).codice());
        return v;
    }
};

class VisteCausali : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaArchivioCausali(radice.dati());
        cUniBusCAUSAB c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        // The system's own causals are locked ("B"); the users' from 1000 are not. The codes are
        // written as the archive stores them.
        const struct {
            int32_t codice;
            const char* descrizione;
            std::vector<std::pair<const char*, const char*>> campi;
        } causali[] = {
            {1,
             "FATTURA DI VENDITA",
             {{"CATREGIV", "1"}, {"CATREG", "1"}, {"CAFTSOSP", "S"}, {"CABLINDATA", "B"}}},
            {2,
             "CORRISPETTIVI",
             {{"CATREGIV", "5"},
              {"CATREGCO", "0"},
              {"CATREG", "4"},
              {"CAFTSOSP", "S"},
              {"CAINFASO", "S"},
              {"CABLINDATA", "B"}}},
            {11,
             "FATTURA DI ACQUISTO",
             {{"CATREGIV", "7"},
              {"CATREG", "2"},
              {"CAFTCASSA", "s"},
              {"CAINFACASSA12", "s"},
              {"CAFATTDIFF", "S"},
              {"CABLINDATA", "B"}}},
            {1000, "GIROCONTO", {{"CATREGIV", "9"}, {"CATREG", "9"}, {"CAINFACASSA", "S"}}},
            {1001, "ACQUISTO NON PAGATO", {{"CATREGIV", "7"}, {"CATREG", "9"}, {"CAFTCASSA", "S"}}},
            {1002, "BENI USATI ORDINARIO", {{"CATREGIV", "3"}, {"CATREGCO", "7"}}},
        };
        for (const auto& k : causali) {
            c.SetDefault(true);
            c.ImpostaFldCodice(k.codice);
            c.ImpostaFldDescrizione(k.descrizione);
            for (const auto& [campo, valore] : k.campi)
                ASSERT_TRUE(c.Record()->Campo(campo)->ImpostaValore(valore)) << campo;
            ASSERT_EQ(c.Save(2), 0);
        }
        c.CloseArchivio();
        impostaPresentatoreVistaTabella(&presentatore);
    }
    void TearDown() override {
        impostaPresentatoreVistaTabella(nullptr);
        impostaCreaSelettoreCausaleComune({});
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato nessunaFinestra;  // the views show no message box
    PresentatoreProva presentatore;
};

TEST_F(VisteCausali, ColonneEDescrizioniCalcolate) {
    cCausaleBlind s;
    presentatore.scegli = 11;
    EXPECT_EQ(s.VistaCausali(), 0);
    EXPECT_EQ(presentatore.titolo, "Lista Causali");
    EXPECT_EQ(presentatore.righeVisibili, 10);
    // The eleven columns with the field's place, its display width (five digits for the code)
    // and kind: 500 plus type 1 for the code, 100 plus type 0 for the texts.
    const struct {
        const char* campo;
        const char* titolo;
        int offset, lunghezza, visualizzata, tipo;
    } colonne[] = {
        {"CACOD", "Codice", 0, 2, 5, 501},
        {"CADESC", "Descrizione", 2, 40, 40, 100},
        {"CATREGIVDES", "Registro IVA", 2048, 40, 40, 100},
        {"CATREGCODES", "Tipo reg. corrispettivi", 2088, 40, 40, 100},
        {"CATREGDES", "Tipo movimento", 2128, 40, 40, 100},
        {"CAFATTDIFF", "Ft. differita", 61, 1, 1, 100},
        {"CAFTAUTOS", "Ft. autotr.", 44, 1, 1, 100},
        {"CAAUTOFATTURA", "Autofattura", 354, 1, 1, 100},
        {"CAIVASOSPDES", "IVA sosp.", 2168, 30, 30, 100},
        {"CAIVACASSDES", "IVA cassa", 2198, 30, 30, 100},
        {"CASPLITPAY", "Split payment", 366, 1, 1, 100},
    };
    ASSERT_EQ(presentatore.colonne.size(), std::size(colonne));
    for (std::size_t i = 0; i < std::size(colonne); ++i) {
        const auto& c = presentatore.colonne[i];
        EXPECT_EQ(c.campo, colonne[i].campo);
        EXPECT_EQ(c.titolo, colonne[i].titolo);
        EXPECT_EQ(c.offset, colonne[i].offset) << c.campo;
        EXPECT_EQ(c.lunghezza, colonne[i].lunghezza) << c.campo;
        EXPECT_EQ(c.lunghezzaVisualizzata, colonne[i].visualizzata) << c.campo;
        EXPECT_EQ(c.tipo, colonne[i].tipo) << c.campo;
        EXPECT_TRUE(c.visibile);
    }
    // Typology 0 takes every causal, in code order; the descriptions come from the codes.
    const struct {
        int32_t codice;
        const char *registro, *corrispettivi, *movimento, *sospesa, *cassa;
    } righe[] = {
        {1, "Vendite", "", "Documento Incassato", "Fattura", ""},
        {2, "Corrispettivi", "Corr. Aliquota Certa", "Incasso Corrispettivi", "Incasso/Pagamento",
         ""},
        {11, "Acquisti", "", "Documento Pagato", "", "Decorrenza 12 mesi"},
        {1000, "Operazione Contabile", "", "Movimento Contabile", "", "Incasso/Pagamento"},
        {1001, "Acquisti", "", "Doc. non Incassato/Pagato", "", "Fattura"},
        {1002, "", "Beni Usati - Reg.Ordinario", "", "", ""},
    };
    ASSERT_EQ(presentatore.righe.size(), std::size(righe));
    for (std::size_t i = 0; i < std::size(righe); ++i) {
        const Riga r(presentatore.righe[i]);
        EXPECT_EQ(r.codice(), righe[i].codice);
        EXPECT_EQ(r["CATREGIVDES"], righe[i].registro) << righe[i].codice;
        EXPECT_EQ(r["CATREGCODES"], righe[i].corrispettivi) << righe[i].codice;
        EXPECT_EQ(r["CATREGDES"], righe[i].movimento) << righe[i].codice;
        EXPECT_EQ(r["CAIVASOSPDES"], righe[i].sospesa) << righe[i].codice;
        EXPECT_EQ(r["CAIVACASSDES"], righe[i].cassa) << righe[i].codice;
    }
    // The pick is the selector's record, descriptions included.
    EXPECT_EQ(s.Codice(), 11);
    EXPECT_EQ(s.Descrizione(), "FATTURA DI ACQUISTO");
    EXPECT_EQ(s.Record()->Campo("CAIVACASSDES")->Valore(), "Decorrenza 12 mesi");
    EXPECT_EQ(s.Buffer(), presentatore.righe[2]);
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(VisteCausali, TipologiaOrdineEApertura) {
    const struct {
        int32_t tipologia, tipoVista, codice;
        const char* descrizione;
        std::vector<int32_t> elencate;
        int rigaIniziale;
    } casi[] = {
        // Typology 2 takes only the locked causals; any view kind but 0 orders by description.
        {2, 7, 0, "", {2, 11, 1}, 0},
        {2, 1, 0, "FATTURA", {2, 11, 1}, 1},
        // Typology 3 only the others: the view opens at the first listed line past the code.
        {3, 0, 1, "", {1000, 1001, 1002}, 0},
        {3, 0, 1001, "", {1000, 1001, 1002}, 1},
        {0, 0, 12, "", {1, 2, 11, 1000, 1001, 1002}, 3},
        {0, 0, 5000, "", {1, 2, 11, 1000, 1001, 1002}, -1},
    };
    for (const auto& c : casi) {
        cCausaleBlind s;
        s.ImpostaTipologiaCausale(c.tipologia);
        s.ImpostaTipoVista(c.tipoVista);
        s.ImpostaMaxRowsVista(5);
        s.ImpostaCodice(c.codice);
        s.ImpostaDescrizione(c.descrizione);
        EXPECT_EQ(s.VistaCausali(), 1) << c.tipologia;  // nothing picked
        EXPECT_EQ(presentatore.codici(), c.elencate) << c.tipologia << " " << c.tipoVista;
        EXPECT_EQ(presentatore.rigaIniziale, c.rigaIniziale) << c.tipologia << " " << c.codice;
        EXPECT_EQ(presentatore.righeVisibili, 5);
        // The causals left out tell their kind, without a message box.
        EXPECT_EQ(s.TipoMessaggio(), c.tipologia == 0 ? cCausaleBlind::tpmesNessuno
                                                      : cCausaleBlind::tpmesTipologiaErrata);
    }
}

TEST_F(VisteCausali, MessaggiDescrizionePersonalizzataEArchivi) {
    cCausaleBlind s;
    s.ImpostaTipologiaCausale(3);
    // Before the first check there is no collection for the messages of the left-out causals.
    EXPECT_EQ(s.VistaCausali(), 1);
    EXPECT_EQ(s.Messaggi(), nullptr);
    s.ImpostaCodice(1000);
    EXPECT_TRUE(s.ControlliCausale(true));
    EXPECT_EQ(s.VistaCausali(), 1);
    ASSERT_NE(s.Messaggi(), nullptr);
    ASSERT_EQ(s.Messaggi()->size(), 3u);  // 1, 2 and 11 are locked
    EXPECT_EQ(s.Messaggi()->front(),
              "La causale selezionata non \xe8 congruente, poich\xe9 risulta essere blintata.");
    // Company 12's description of causal 1000 stands in the list and in the pick.
    prova::creaArchivioPersonalizzazioni(radice.dati());
    {
        cUniBusPERSCAUB p;
        ASSERT_GE(p.OpenArchivio(3, 2, 0), 0);
        p.SetDefault(true);
        p.SetKey0("B", 1, 1000, 12);
        p.ImpostaFldPersonalizzaDescrizione(true);
        p.ImpostaFldDescrizione("GIROCONTO DITTA 12");
        ASSERT_EQ(p.Save(2), 0);
    }
    s.ImpostaTipoAttivita(1);
    s.ImpostaCodiceAzienda(12);
    presentatore.scegli = 1000;
    EXPECT_EQ(s.VistaCausali(), 0);
    EXPECT_EQ(Riga(presentatore.righe[0])["CADESC"], "GIROCONTO DITTA 12");
    EXPECT_EQ(s.Descrizione(), "GIROCONTO DITTA 12");
    // No presenter installed: no view, nothing picked, the record as it was.
    impostaPresentatoreVistaTabella(nullptr);
    EXPECT_EQ(s.VistaCausali(), 1);
    impostaPresentatoreVistaTabella(&presentatore);
    // Without the causal archive no view is shown.
    presentatore.mostrate = 0;
    ASSERT_TRUE(
        std::filesystem::remove(env::percorsoReale(radice.dati() + "/Cont/Base/CausaB.dat")));
    EXPECT_EQ(s.VistaCausali(), 1);
    EXPECT_EQ(presentatore.mostrate, 0);
    // The view itself over an archive that is not there: -1, nothing shown.
    VistaTabella vista;
    vista.ImpostaPercorsoArchivio(radice.dati() + "/Cont/Base/CausaB");
    EXPECT_EQ(vista.Mostra(), -1);
    EXPECT_EQ(presentatore.mostrate, 0);
    // Nor is a typed code passed unchecked: it is refused as a failed read.
    s.ImpostaCodice(1000);
    EXPECT_FALSE(s.ControlliCausale(true));
    EXPECT_EQ(s.TipoMessaggio(), cCausaleBlind::tpmesCausaleInesistente);
    ASSERT_EQ(s.Messaggi()->size(), 1u);
    EXPECT_EQ(s.Messaggi()->front().rfind("Lettura causale 1000 - ", 0), 0u)
        << s.Messaggi()->front();
}

TEST_F(VisteCausali, VisteDellaClasseCausali) {
    // Under locked management: view 1 the locked causals, view 2 the others, view 0 those of the
    // locked typology, from the record's causal or the causal of the buffer given.
    const struct {
        int tipoVista;
        int32_t tipologiaBlindata, codiceRecord, codiceBuffer;
        std::vector<int32_t> elencate;
        int rigaIniziale;
    } casi[] = {
        {1, 3, 11, 0, {1, 2, 11}, 2},
        {2, 2, 0, 0, {1000, 1001, 1002}, 0},
        {0, 3, 1, 1002, {1000, 1001, 1002}, 2},
        {0, 0, 0, 0, {1, 2, 11, 1000, 1001, 1002}, 0},
    };
    for (const auto& c : casi) {
        cUniBusCAUSAB k;
        k.ImpostaTipologiaCausaleBlindata(c.tipologiaBlindata);
        k.ImpostaFldCodice(c.codiceRecord);
        std::string buffer;
        if (c.codiceBuffer != 0) {
            cUniBusCAUSAB altra;
            altra.ImpostaFldCodice(c.codiceBuffer);
            buffer = altra.Record()->Buffer();
        }
        presentatore.scegli = c.elencate.back();
        EXPECT_EQ(k.Vista(c.tipoVista, true, &buffer), 0) << c.tipoVista;
        EXPECT_EQ(presentatore.codici(), c.elencate) << c.tipoVista;
        EXPECT_EQ(presentatore.rigaIniziale, c.rigaIniziale) << c.tipoVista;
        EXPECT_EQ(k.FldCodice(), c.elencate.back());
        EXPECT_EQ(Riga(buffer).codice(), c.elencate.back());
    }
    // Without sync the record stays; a view left without a pick answers as the selector did.
    cUniBusCAUSAB k;
    k.ImpostaFldCodice(5);
    std::string buffer;
    presentatore.scegli = 1;
    EXPECT_EQ(k.Vista(1, false, &buffer), 0);
    EXPECT_EQ(k.FldCodice(), 5);
    EXPECT_EQ(Riga(buffer).codice(), 1);
    presentatore.scegli = 0;
    EXPECT_EQ(k.Vista(1), 1);
    EXPECT_EQ(k.FldCodice(), 5);
    // This class names no view of its own.
    EXPECT_EQ(k.Vista(5), -1);
    ASSERT_GE(k.Error()->ErrorCount(), 2);
    EXPECT_EQ(k.Error()->Voci().back().membro, "KalArchiveObjects.cUniBusCAUSAB.Vista()");
    EXPECT_EQ(k.Error()->Voci().back().codice, ERR_VISTA);
}

TEST_F(VisteCausali, VistaDelleTabelleComuni) {
    struct Comune : SelettoreCausaleComune {
        std::vector<std::string>* chiamate;
        std::string scelto;
        int32_t esito = 0;
        Comune(std::vector<std::string>* c, std::string s, int32_t e)
            : chiamate(c), scelto(std::move(s)), esito(e) {}
        void ImpostaInibisciFiltriSuAziende(bool) override {}
        void ImpostaTipoAziendaRiferimento(const std::string&) override {}
        void ImpostaCodiceAzienda(int32_t) override {}
        void ImpostaCodiceAziendaRif(int32_t) override {}
        void ImpostaTipologiaCausale(int32_t v) override {
            chiamate->push_back("tipologia " + std::to_string(v));
        }
        void ImpostaCodice(int32_t v) override {
            chiamate->push_back("codice " + std::to_string(v));
        }
        bool ControlliCausale(bool) override { return false; }
        std::string Buffer() override { return scelto; }
        int TipoMessaggio() override { return 0; }
        std::vector<std::string> Messaggi() override { return {}; }
        void ImpostaTipoVista(int32_t v) override {
            chiamate->push_back("vista " + std::to_string(v));
        }
        int32_t VistaCausali() override { return esito; }
    };
    cUniBusCAUSAB k;
    k.ImpostaGestioneBlindata(false);
    k.ImpostaTipologiaCausale(7);
    k.ImpostaTipologiaCausaleBlindata(2);
    k.ImpostaFldCodice(1000);
    // Without the common tables' library the view fails, recorded.
    EXPECT_EQ(k.Vista(1), -1);
    EXPECT_EQ(k.Error()->Voci().back().membro, "KalArchiveObjects.cUniBusCAUSAB.VistaExt()");
    cUniBusCAUSAB scelta;
    scelta.ImpostaFldCodice(2000);
    scelta.ImpostaFldDescrizione("SOLO ORDINARIA");
    std::vector<std::string> chiamate;
    int32_t esito = 0;
    impostaCreaSelettoreCausaleComune(
        [&] { return std::make_unique<Comune>(&chiamate, scelta.Record()->Buffer(), esito); });
    // The ordinary typology whatever the view kind; the selector's pick becomes the record.
    std::string buffer;
    EXPECT_EQ(k.Vista(2, true, &buffer), 0);
    EXPECT_EQ(chiamate, (std::vector<std::string>{"tipologia 7", "codice 1000", "vista 0"}));
    EXPECT_EQ(k.FldCodice(), 2000);
    EXPECT_EQ(k.FldDescrizione(), "SOLO ORDINARIA");
    EXPECT_EQ(buffer, scelta.Record()->Buffer());
    esito = 2;
    EXPECT_EQ(k.Vista(0), 2);
}

}  // namespace
}  // namespace kal::archivi

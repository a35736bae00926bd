// The row dialogs' common frame (close box, refused write and its retry, checks that stop and
// focus, the record's changed flag, F1) on two of its dialogs, and the other debit items of a
// worker's month ("Altre a debito") with their checks and the days/hours exclusion.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <memory>

#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_importi.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/tabelle_dma_prova.hpp"

namespace kal::desk::editor {
namespace {

// The worker's messages of one "Conferma", as "level text".
std::vector<std::string> conferma(DialogoRiga& d) {
    desk::prova::LogRegistrato log;
    d.Conferma();
    std::vector<std::string> m;
    if (!log.mostrati.empty())
        for (const auto& v : log.mostrati.back())
            m.push_back(std::to_string(v.livello) + " " + v.testo);
    return m;
}

// The static code lists the dialogs show, answered with a chosen code row (by its place among the
// code rows, from 0) and recorded.
class ListaScelta : public ui::PresentatoreVistaStatica {
  public:
    explicit ListaScelta(int riga) : riga_(riga) { ui::impostaPresentatoreVistaStatica(this); }
    ~ListaScelta() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    ListaScelta(const ListaScelta&) = delete;
    ListaScelta& operator=(const ListaScelta&) = delete;
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>& righe) override {
        titolo = t;
        int codici = -1;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].genere == 1 && ++codici == riga_) return static_cast<int>(i);
        return -1;
    }
    std::string titolo;

  private:
    int riga_;
};

// The amount due of both dialogs of the frame.
ui::KalInput* importo(DialogoRiga& d) {
    for (int i = 0; i < d.NumeroInput(); ++i)
        if (d.Input(i)->KalMacro() == "TRVALTDIMPDEB") return d.Input(i);
    return nullptr;
}

void digita(ui::KalInput* in, const char* testo) {
    in->setText(testo);
    ASSERT_EQ(in->Conferma(), 0);
}

// Mario Rossi's (RSSMRA80A01H501U) other debit items of March 2024 in tele_rv, with the DM10
// codes of the debit items (map 123: "M033") and one code of another map ("M100", 103).
class DialogoRigaProva : public ::testing::Test {
  protected:
    void SetUp() override {
        a.radice.cartellaDati("/usr/pag/base");
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const auto& [codice, mappa] : {std::pair{"M033", 123}, {"M100", 103}})
            testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10(codice, mappa));
        ASSERT_TRUE(teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0));
    }
    // A debit row of the worker's month with its progressive, bound to the open archive.
    std::unique_ptr<toolbox::AISRecord> riga(int progressivo, const char* causale = "") {
        auto r = a.vuoto(9);
        r->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        for (const auto& [n, v] : {std::pair{"TRVTR_PER", "NC"},
                                   {"TRVANNO", "2024"},
                                   {"TRVMESE", "3"},
                                   {"TRVMATRINPS", prova::POSIZIONE},
                                   {"TRVCFDIP", prova::CF},
                                   {"TRVNUMELE", "1"},
                                   {"TRVDATRET", "1"},
                                   {"TRVALTDCAU", causale}})
            r->Campo(n)->ImpostaValore(v);
        r->Campo("TRVPROREC")->ImpostaIntero(progressivo);
        return r;
    }
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio teleRv;
};

// The frame's two dialogs on one row: "Altre a debito" and a causal-and-amount row of map 123.
using Creatore = std::function<std::unique_ptr<DialogoRiga>()>;
const std::pair<const char*, Creatore> DIALOGHI[] = {
    {"Altre a debito", [] { return std::make_unique<frmAltreADebito>("Altre a debito"); }},
    {"Causale e importo",
     [] {
         return std::make_unique<frmInsModProspCauImp>("Altre a debito",
                                                              "TRVALTDCAU|TRVALTDIMPDEB", 123);
     }},
};

// The causal-and-amount row takes its DM10 mapping from the causal field it is bound to: the
// worker's other credit items are map 124, so a code of another map is only warned of; the
// associations' contributions accept either of their two maps and carry the "&Sospensione"
// check, bound to the third field, which no other row shows. A mapping the opener gives wins.
TEST_F(DialogoRigaProva, CausaleEImportoMappatiDalCampo) {
    testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("M124", 124));
    frmInsModProspCauImp credito("Altre a credito", "TRVALTCCAU|TRVALTCIMP");
    EXPECT_EQ(credito.CheckSospensione(), nullptr);
    struct Caso {
        const char* codice;
        std::vector<std::string> log;
    };
    const Caso casi[] = {
        {"M124", {}},
        {"M100", {"1 Causale: valore non valido"}},
        {"", {"2 Causale: campo obbligatorio"}},
    };
    int progressivo = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        auto r = riga(progressivo++);
        frmInsModProspCauImp d("Altre a credito", "TRVALTCCAU|TRVALTCIMP");
        d.Record(r.get());
        d.ImVar(0);
        d.NuovaRiga(true);
        if (*c.codice != '\0') digita(d.Input(0), c.codice);
        digita(d.Input(1), "10.00");
        EXPECT_EQ(conferma(d), c.log);
    }

    frmInsModProspCauImp associazioni("Contributi associazioni",
                                      "TDACONASSCOD|TDACONASSIMP|TDACONASSSOS");
    ASSERT_NE(associazioni.CheckSospensione(), nullptr);
    EXPECT_EQ(associazioni.CheckSospensione()->KalMacro(), "TDACONASSSOS");
    EXPECT_EQ(associazioni.CheckSospensione()->text(), QStringLiteral("&Sospensione"));
    const MappaturaDM10 coppia = associazioni.fnMappaturaCausale("TDACONASSCOD");
    EXPECT_EQ(coppia.lista, (std::vector<int32_t>{6, 13}));
    EXPECT_EQ(associazioni.fnMappaturaCausale("TCCDEBCAU").codice, 0);
    frmInsModProspCauImp cig("Conguagli CIG", "TCCDEBCAU|TCCDEBIMP", 140);
    EXPECT_EQ(cig.fnMappaturaCausale("TCCDEBCAU").codice, 140);
    EXPECT_EQ(cig.fnMappaturaCausale("TRVALTCCAU").codice, 140);
}

TEST_F(DialogoRigaProva, CorniceChiusuraScritturaRifiutataEControlli) {
    for (const auto& [nome, crea] : DIALOGHI) {
        SCOPED_TRACE(nome);
        // The close box is "Annulla": the buffer handed in comes back byte for byte.
        auto r = riga(1, "M033");
        auto d = crea();
        d->Record(r.get());
        d->ImVar(0);
        const std::string prima = r->Buffer();
        digita(d->KalInput(0), "M100");
        digita(importo(*d), "120.50");
        EXPECT_NE(r->Buffer(), prima);
        d->show();
        d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(r->Buffer(), prima);
        EXPECT_FALSE(d->Changed());

        // A write refused by the archive (read-only here): "SCRITTURA:" and the error number,
        // nothing else; the dialog keeps the row, and a second "Conferma" once the archive takes
        // writes stores it.
        toolbox::AISArchivio solaLettura;
        ASSERT_TRUE(solaLettura.OpenTable("/usr/lav/0001/tele_rv", 1, 1, 0));
        auto nuova = riga(2);
        nuova->ImpostaNumeroArchivio(solaLettura.NumeroArchivio());
        auto d2 = crea();
        d2->Record(nuova.get());
        d2->ImVar(0);
        digita(d2->KalInput(0), "M033");
        digita(importo(*d2), "45.00");
        prompt.atteso(base::GenereMessaggio::Errore, "SCRITTURA:");
        const std::size_t mostrati = prompt.mostrati().size();
        EXPECT_TRUE(conferma(*d2).empty());
        ASSERT_EQ(prompt.mostrati().size(), mostrati + 1);
        ASSERT_GT(nuova->ErroreIsam(), 0);
        EXPECT_EQ(prompt.mostrati().back().testo,
                  "SCRITTURA:" + std::to_string(nuova->ErroreIsam()));
        EXPECT_FALSE(d2->Changed());
        EXPECT_EQ(nuova->Campo("TRVALTDCAU")->Valore(), "M033");
        nuova->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        EXPECT_TRUE(conferma(*d2).empty());
        EXPECT_TRUE(d2->Changed());
        auto letta = riga(2);
        ASSERT_EQ(letta->Refresh(), 0);
        EXPECT_EQ(letta->Campo("TRVALTDIMPDEB")->Decimale(), testing::dec("45.00"));
        EXPECT_TRUE(prompt.esaurito());
        ASSERT_EQ(nuova->Delete(), 0);

        // An input whose text its field refuses stops "Conferma" before any check.
        auto terza = riga(3);
        auto d3 = crea();
        d3->Record(terza.get());
        d3->ImVar(0);
        importo(*d3)->setText("dodici");
        EXPECT_TRUE(conferma(*d3).empty());
        EXPECT_FALSE(d3->Changed());

        // An empty causal: refused, the focus on the causal, unless the input is disabled.
        importo(*d3)->setText("12.00");
        EXPECT_EQ(conferma(*d3), std::vector<std::string>{"2 Causale: campo obbligatorio"});
        EXPECT_EQ(d3->focusWidget(), d3->KalInput(0));
        importo(*d3)->setFocus();
        d3->KalInput(0)->setEnabled(false);
        EXPECT_EQ(conferma(*d3), std::vector<std::string>{"2 Causale: campo obbligatorio"});
        EXPECT_EQ(d3->focusWidget(), importo(*d3));
        EXPECT_FALSE(d3->Changed());
    }
}

TEST_F(DialogoRigaProva, CambiatoDalRecordDopoLaScrittura) {
    // A stored row confirmed as it was read is not changed; once an amount is typed it is.
    auto r = riga(1, "M033");
    r->Campo("TRVALTDIMPDEB")->ImpostaValore("80.00");
    ASSERT_EQ(r->Save(1), 0);
    for (const auto& [nuovo, cambiato] : {std::pair{"", false}, {"95.00", true}}) {
        SCOPED_TRACE(nuovo);
        ASSERT_EQ(r->Refresh(), 0);
        EXPECT_FALSE(r->IsChanged());
        frmAltreADebito d("Altre a debito");
        d.Record(r.get());
        d.ImVar(1);
        if (*nuovo != '\0') digita(d.KalInput(2), nuovo);
        EXPECT_TRUE(conferma(d).empty());
        EXPECT_EQ(d.Changed(), cambiato);
    }
    // The worker's own record may carry another section's edits: a dialog on it, confirmed or
    // cancelled, leaves its flag raised.
    for (const bool confermata : {true, false}) {
        r->IsChanged(true);
        frmAltreADebito d("Altre a debito");
        d.Record(r.get());
        d.ImVar(1);
        EXPECT_FALSE(r->IsChanged());
        if (confermata) {
            EXPECT_TRUE(conferma(d).empty());
        } else {
            d.Annulla();
        }
        EXPECT_FALSE(d.Changed());
        EXPECT_TRUE(r->IsChanged());
    }
}

TEST_F(DialogoRigaProva, EtichetteLegateAiLoroInput) {
    frmAltreADebito d("Altre a debito");
    for (const auto& [indice, testo] :
         {std::pair{0, "Causale"}, {3, "Num. GG"}, {4, "Num. Ore"}, {2, "Importo a debito"}}) {
        SCOPED_TRACE(testo);
        QLabel* etichetta = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>("KalLabel"))
            if (l->buddy() == d.KalInput(indice)) etichetta = l;
        ASSERT_NE(etichetta, nullptr);
        EXPECT_EQ(etichetta->text().toStdString(), testo);
    }
}

TEST_F(DialogoRigaProva, GuidaF1DelControlloAttivo) {
    std::vector<int32_t> mostrate;
    impostaPresentatoreGuida(
        [&mostrate](const std::string&, int32_t argomento) { mostrate.push_back(argomento); });
    auto r = riga(1, "M033");
    frmAltreADebito d("Altre a debito");
    d.Record(r.get());
    d.KalInput(2)->KalHelp("4120");
    d.KalInput(2)->setFocus();
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QKeyEvent f2(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    // Without a help object F1 does nothing.
    QApplication::sendEvent(d.KalInput(2), &f1);
    EXPECT_TRUE(mostrate.empty());
    GuidaHtml guida{"lavmente.chm", 0};
    d.HtmlHelp(&guida);
    QApplication::sendEvent(d.KalInput(2), &f2);
    QApplication::sendEvent(d.KalInput(2), &f1);
    EXPECT_EQ(mostrate, std::vector<int32_t>{4120});
    EXPECT_EQ(d.KalInput(2)->property("HelpContextID").toInt(), 4120);
    EXPECT_EQ(guida.argomento, 4120);
    impostaPresentatoreGuida({});
}

TEST_F(DialogoRigaProva, AltreADebitoControlli) {
    // A stored "M033" row and a stored "M701" row of the same month.
    for (const auto& [progressivo, causale] : {std::pair{1, "M033"}, {2, "M701"}})
        ASSERT_EQ(riga(progressivo, causale)->Save(1), 0);
    const std::string fittizio =
        "2 Causale: il codice M7XX \xE8 un codice fittizio. Per indicare la maggiorazione del "
        "contributo addizionale NASpI/ASpI per ciascun rinnovo di un precedente contratto a "
        "tempo determinato occorre utilizzare i codici M701, M702, M703, ecc.";
    struct Caso {
        int32_t imVar;
        const char* causale;
        std::vector<std::string> messaggi;
        bool scritta;
    };
    const Caso casi[] = {
        {0, "", {"2 Causale: campo obbligatorio"}, false},
        {0, "M7XX", {fittizio, "1 Causale: valore non valido"}, false},
        // An existing row skips the new-row checks: only the warning, and it is written.
        {1, "M7XX", {"1 Causale: valore non valido"}, true},
        // The numbered M7 causals repeat, one a contract renewal.
        {0, "M701", {}, true},
        {0, "M033", {"2 Causale: gi\xE0 presente in archivio"}, false},
        {0, "M100", {"1 Causale: valore non valido"}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.causale);
        auto r = riga(c.imVar == 1 ? 2 : 9);
        if (c.imVar == 1) {
            ASSERT_EQ(r->Refresh(), 0);
        }
        frmAltreADebito d("Altre a debito");
        d.Record(r.get());
        d.ImVar(c.imVar);
        EXPECT_EQ(d.KalInput(0)->isEnabled(), c.imVar == 0);
        digita(d.KalInput(0), c.causale);
        EXPECT_EQ(conferma(d), c.messaggi);
        EXPECT_EQ(d.Changed(), c.scritta);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.scritta);
        if (c.scritta && c.imVar == 0) {
            ASSERT_EQ(r->Delete(), 0);
        }
    }
}

TEST_F(DialogoRigaProva, AltreADebitoGiorniEscludonoOre) {
    // A row that arrives with both keeps the days (3) and loses the hours at load.
    auto r = riga(1, "M033");
    r->Campo("TRVALTDNUMGG")->ImpostaIntero(3);
    r->Campo("TRVALTDNUMORE")->ImpostaValore("7.5");
    frmAltreADebito d("Altre a debito");
    d.Record(r.get());
    d.ImVar(0);
    ui::KalInput* giorni = d.KalInput(3);
    ui::KalInput* ore = d.KalInput(4);
    EXPECT_TRUE(r->Campo("TRVALTDNUMORE")->Vuoto());
    EXPECT_TRUE(giorni->isEnabled());
    EXPECT_FALSE(ore->isEnabled());
    // Days cleared: both open; hours typed: the days close.
    digita(giorni, "");
    EXPECT_TRUE(ore->isEnabled());
    EXPECT_TRUE(giorni->isEnabled());
    digita(ore, "6");
    EXPECT_FALSE(giorni->isEnabled());
    EXPECT_EQ(r->Campo("TRVALTDNUMORE")->Decimale(), testing::dec("6"));
    // "Annulla" brings back the row as it came, hours included.
    d.Annulla();
    EXPECT_EQ(r->Campo("TRVALTDNUMGG")->Intero(), 3);
    EXPECT_EQ(r->Campo("TRVALTDNUMORE")->Decimale(), testing::dec("7.5"));
}

// The statistical rows of Rossi's extraordinary wage supplement (kind "J" of tele_rv): the causal
// of mapping 120 unless the opener names another, checked as the other causal rows are.
TEST_F(DialogoRigaProva, DatiStatisticiCigsMappaturaDellaCausale) {
    for (const char* codice : {"E600", "E601"})
        testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10(codice, 120));
    auto rigaJ = [this](int progressivo) {
        auto r = riga(progressivo);
        r->Campo("TRVTR_PER")->ImpostaValore("JC");
        return r;
    };
    auto apri = [](toolbox::AISRecord& r, int32_t imVar, const char* macro,
                   MappaturaDM10 mappatura = {}) {
        auto d = std::make_unique<frmInsModCIGSDatiStat>();
        d->MacroCampi(macro);
        d->CodiceMappatura(std::move(mappatura));
        d->Record(&r);
        d->ImVar(imVar);
        return d;
    };
    constexpr const char* MACRO = "TRVCDSCAU|TRVCDSORE|TRVCDSIMP";
    // A new row: 40 hours, 520.00 of base under "E600" is stored.
    auto prima = rigaJ(1);
    auto d = apri(*prima, 0, MACRO);
    EXPECT_EQ(d->fnMappaturaCausale().codice, 120);
    EXPECT_TRUE(d->Input(0)->isEnabled());
    digita(d->Input(0), "E600");
    digita(d->Input(1), "40");
    digita(d->Input(2), "520.00");
    EXPECT_TRUE(conferma(*d).empty());
    EXPECT_TRUE(d->Changed());

    struct Caso {
        const char* nome;
        int32_t imVar;
        const char* macro;
        MappaturaDM10 mappatura;
        const char* causale;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"vuota", 0, MACRO, {}, "", {"2 Causale: campo obbligatorio"}},
        {"gia' presente", 0, MACRO, {}, "E600", {"2 Causale: gi\xE0 presente in archivio"}},
        {"di un'altra mappatura", 0, MACRO, {}, "M100", {"1 Causale: valore non valido"}},
        {"mappatura dell'apertura", 0, MACRO, {123, {}}, "M033", {}},
        {"mappatura dell'apertura, codice 120",
         0,
         MACRO,
         {123, {}},
         "E601",
         {"1 Causale: valore non valido"}},
        {"altro campo, ogni codice", 0, "TRVALTDCAU|TRVCDSORE|TRVCDSIMP", {}, "M100", {}},
    };
    int progressivo = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = rigaJ(++progressivo);
        auto dc = apri(*r, c.imVar, c.macro, c.mappatura);
        digita(dc->Input(0), c.causale);
        EXPECT_EQ(conferma(*dc), c.attesi);
    }
    // Changing the stored row: the causal is shut, no duplicate check, the code still checked.
    ASSERT_EQ(prima->Refresh(), 0);
    auto dm = apri(*prima, 1, MACRO);
    EXPECT_FALSE(dm->Input(0)->isEnabled());
    EXPECT_TRUE(conferma(*dm).empty());
    EXPECT_FALSE(dm->Changed());
}

// A collaborator's relief and a worker's incentive of March 2024: their checks in order, the
// stored incentive's type shut, the funding bodies from the State ("H00") to Bolzano ("H21").
TEST_F(DialogoRigaProva, AgevolazioniEIncentiviControlli) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::string> attesi;
        int input;
    };
    const Caso agevolazioni[] = {
        {"vuota", {}, {"2 Agevolazione: campo obbligatorio"}, 0},
        {"tipo fuori elenco, senza importo",
         {{"TRVAGETIP", "77"}},
         {"2 Tipo agevolazione: valore non valido", "1 Importo agevolazione: campo obbligatorio"},
         0},
        {"valida", {{"TRVAGETIP", "01"}, {"TRVAGEIMP", "180.00"}}, {}, -1},
    };
    for (const Caso& c : agevolazioni) {
        SCOPED_TRACE(c.nome);
        auto r = riga(1);
        for (const auto& [campo, valore] : c.valori)
            r->Campo(campo)->ImpostaValore(valore);
        frmAgevolazioni d;
        d.Record(r.get());
        EXPECT_EQ(conferma(d), c.attesi);
        if (c.input >= 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(c.input));
        }
    }
    // F5 on the relief type: the field's list, and the code chosen becomes the type.
    {
        auto r = riga(2);
        frmAgevolazioni d;
        d.Record(r.get());
        ListaScelta scelta(0);
        emit d.KalInput(0)->KalAzione(0, "F5");
        EXPECT_EQ(scelta.titolo, "Tipo agevolazione");
        EXPECT_EQ(r->Campo("TRVAGETIP")->Valore(), "01");
    }

    testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("EGIO", 140));
    struct CasoIncentivo {
        const char* nome;
        int32_t imVar;
        const char* tipo;
        const char* ente;
        std::vector<std::string> attesi;
    };
    const CasoIncentivo incentivi[] = {
        {"senza tipo", 0, "", "", {"2 Tipo incentivo: campo obbligatorio"}},
        // A new row's type is not looked up in the DM10 table.
        {"nuova, tipo non DM10", 0, "ZZZZ", "H00", {}},
        {"nuova, tipo gia' presente",
         0,
         "EGIO",
         "H09",
         {"2 Tipo incentivo: gi\xE0 presente in archivio"}},
        {"registrata, tipo DM10 della mappa", 1, "EGIO", "H21", {}},
        {"registrata, tipo di un'altra mappa",
         1,
         "M033",
         "",
         {"1 Tipo incentivo: valore non valido"}},
        {"ente fuori elenco", 1, "EGIO", "H22", {"1 Codice ente finanziatore: valore non valido"}},
    };
    auto stored = riga(10);
    stored->Campo("TRVTR_PER")->ImpostaValore("KC");
    stored->Campo("TRVINCTIP")->ImpostaValore("EGIO");
    ASSERT_EQ(stored->Save(1), 0);
    int progressivo = 10;
    for (const CasoIncentivo& c : incentivi) {
        SCOPED_TRACE(c.nome);
        auto r = riga(c.imVar == 1 ? 10 : ++progressivo);
        r->Campo("TRVTR_PER")->ImpostaValore("KC");
        frmInsModIncentivo d;
        d.Record(r.get());
        d.ImVar(c.imVar);
        EXPECT_EQ(d.KalInput(0)->isEnabled(), c.imVar == 0);
        r->Campo("TRVINCTIP")->ImpostaValore(c.tipo);
        r->Campo("TRVINCCODENT")->ImpostaValore(c.ente);
        EXPECT_EQ(conferma(d), c.attesi);
        // What was written is taken back, so that each row starts from the stored one.
        if (c.imVar == 0 && c.attesi.empty()) {
            ASSERT_EQ(r->Delete(), 0);
        }
    }
}

// The disabled worker's regional benefit row of March 2024: the region owed and one of the 21
// regions and autonomous provinces (no "H00", the State, as in the funding bodies), the amounts
// not checked; F5 shows "Codici regioni" and the chosen region becomes the field. A row whose
// benefit bytes were never written (zeros) reads an empty region and zero amounts.
TEST_F(DialogoRigaProva, BeneficioRegionaleDisabileControlli) {
    {
        auto r = riga(20);
        EXPECT_TRUE(r->Campo("TRVLDABENREG")->Vuoto());
        EXPECT_EQ(r->Campo("TRVLDABENCOR")->Decimale(), testing::dec("0"));
        EXPECT_EQ(r->Campo("TRVLDABENARR")->Decimale(), testing::dec("0"));
        frmLavDivAbileBeneficio d;
        EXPECT_EQ(d.windowTitle(), "Caption");
        d.Record(r.get());
        ListaScelta scelta(20);
        emit d.KalInput(0)->KalAzione(0, "F5");
        EXPECT_EQ(scelta.titolo, "Codici regioni");
        EXPECT_EQ(r->Campo("TRVLDABENREG")->Valore(), "H21");
        // The builder answers for its own field only.
        ui::VistaStatica altra;
        frmLavDivAbileBeneficio::sbCaricaVistaCodici("TRLDABENREG", altra);
        EXPECT_FALSE(altra.ContieneCodice("H01"));
    }
    struct Caso {
        const char* nome;
        const char* regione;
        const char* corrente;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"senza regione", "", "250.00", {"2 Codice regione: campo obbligatorio"}},
        {"Stato", "H00", "250.00", {"1 Codice regione: valore non valido"}},
        {"Bolzano, senza importi", "H21", "", {}},
        {"Lombardia", "H09", "250.00", {}},
    };
    int progressivo = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = riga(++progressivo);
        frmLavDivAbileBeneficio d;
        d.Record(r.get());
        digita(d.KalInput(0), c.regione);
        digita(d.KalInput(1), c.corrente);
        EXPECT_EQ(conferma(d), c.attesi);
        // A missing region stops the write and puts the cursor on it.
        if (!c.attesi.empty() && c.attesi.front()[0] == '2') {
            EXPECT_EQ(d.focusWidget(), d.KalInput(0));
        }
    }
    // The stored row keeps what was typed.
    auto letta = riga(24);
    ASSERT_EQ(letta->Refresh(), 0);
    EXPECT_EQ(letta->Campo("TRVLDABENREG")->Valore(), "H09");
    EXPECT_EQ(letta->Campo("TRVLDABENCOR")->Decimale(), testing::dec("250.00"));
}

// A public-sector company's other amount owed in March 2024: the fund owed and looked up among
// the funds (fund 7 of the table), the kind of amount, operation and event checked when given.
TEST_F(DialogoRigaProva, AltriImportiDovutiControlli) {
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 7, "2", "CASSA 7"), testing::rigaTabDma("V", 1, "", "DOVUTO 1")});
    testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
    toolbox::AISArchivio teleZ2;
    ASSERT_TRUE(teleZ2.OpenTable("/usr/lav/0001/tele_z2", 3, 2, 0));
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::string> attesi;
        int input;
    };
    const Caso casi[] = {
        {"senza cassa, evento fuori elenco",
         {{"DMB_TIPEVENTO", "003"}},
         {"2 Codice gestione: campo obbligatorio", "2 Tipo evento: valore non valido"},
         1},
        {"cassa fuori tabella, operazione X",
         {{"DMB_Z2CASSA", "9"}, {"DMB_TIPOPERAZ", "X"}},
         {"2 Codice gestione: valore non valido", "2 Tipo operazione: valore non valido"},
         1},
        {"tipologia fuori tabella",
         {{"DMB_Z2CASSA", "7"}, {"DMB_Z2TIPOLVERS", "02"}},
         {"2 Tipologia dovuto: valore non valido"},
         2},
        {"valida",
         {{"DMB_Z2CASSA", "7"},
          {"DMB_Z2TIPOLVERS", "01"},
          {"DMB_TIPOPERAZ", "D"},
          {"DMB_TIPEVENTO", "002"},
          {"DMB_Z2IMPORTO", "1250.00"}},
         {},
         -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.vuoto(22);
        r->ImpostaNumeroArchivio(teleZ2.NumeroArchivio());
        for (const auto& [campo, valore] : {std::pair{"DMB_Z2TREC", "Z2"},
                                            {"DMB_Z2ANNO", "2024"},
                                            {"DMB_Z2MESE", "3"},
                                            {"DMB_Z2PROG", "1"}})
            r->Campo(campo)->ImpostaValore(valore);
        for (const auto& [campo, valore] : c.valori)
            r->Campo(campo)->ImpostaValore(valore);
        frmDmaAltriImporti d;
        d.Record(r.get());
        EXPECT_EQ(conferma(d), c.attesi);
        if (c.input >= 0) {
            EXPECT_EQ(d.focusWidget(), d.Input(c.input));
        }
    }
}

// A public employee's depreciation row of March 2024: the fund among the funds of "tabdma" (fund
// 2, whatever its management), the kind of plan among the plan kinds "P" (kind 41), the kind of
// operation chosen; dates, instalments and amount are not checked.
TEST_F(DialogoRigaProva, AmmortamentiControlli) {
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 2, "1", "CPDEL"), testing::rigaTabDma("C", 9, "3", "CRED"),
         testing::rigaTabDma("P", 41, "", "RISCATTO")});
    testing::creaArchivio("tele_f1", "/usr/lav/0001/tele_f1");
    toolbox::AISArchivio teleF1;
    ASSERT_TRUE(teleF1.OpenTable("/usr/lav/0001/tele_f1", 3, 2, 0));
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"vuota",
         {},
         {"2 Codice gestione: campo obbligatorio", "2 Tipo piano: campo obbligatorio",
          "2 Tipo operazione: campo obbligatorio"}},
        {"cassa e piano fuori tabella",
         {{"DMB_F1CASSA", "5"}, {"DMB_F1TIPOLOGIA", "40"}, {"DMB_F1TIPOPERAZ", "V"}},
         {"2 Codice gestione: valore non valido", "2 Tipo piano: valore non valido"}},
        {"un piano che e' una cassa",
         {{"DMB_F1CASSA", "9"}, {"DMB_F1TIPOLOGIA", "02"}, {"DMB_F1TIPOPERAZ", "R"}},
         {"2 Tipo piano: valore non valido"}},
        {"valida",
         {{"DMB_F1CASSA", "2"},
          {"DMB_F1TIPOLOGIA", "41"},
          {"DMB_F1TIPOPERAZ", "V"},
          {"DMB_F1PRORATA", "15"},
          {"DMB_F1TOTRATE", "3"},
          {"DMB_F1IMPORTO", "250.00"}},
         {}},
    };
    int progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.vuoto(21);
        r->ImpostaNumeroArchivio(teleF1.NumeroArchivio());
        for (const auto& [campo, valore] : {std::pair{"DMB_F1TREC", "F1"},
                                            {"DMB_F1ANNO", "2024"},
                                            {"DMB_F1MESE", "3"},
                                            {"DMB_F1CODFI", prova::CF},
                                            {"DMB_F1NUELE", "1"},
                                            {"DMB_F1NURET", "1"}})
            r->Campo(campo)->ImpostaValore(valore);
        r->Campo("DMB_F1PROG")->ImpostaIntero(++progressivo);
        frmDmaAmmortamenti d;
        d.Record(r.get());
        d.NuovaRiga(true);
        for (const auto& [campo, valore] : c.valori)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        EXPECT_EQ(conferma(d), c.attesi);
        EXPECT_EQ(d.Changed(), c.attesi.empty());
    }
    // Only the valid row was written, with its amount and operation.
    EXPECT_EQ(a.conta("tele_f1"), 1);
}

// F5 on the fund and on the kind of plan lists the public-sector table's rows of that kind and
// writes the chosen code (the kind of plan as two digits); a list left without a choice changes
// nothing and another key opens none. The same for the fund and the kind of amount owed of the
// other amounts due. Annulla puts back what a look-up wrote.
TEST_F(DialogoRigaProva, ListeDelleTabelleDma) {
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 2, "1", "CPDEL"), testing::rigaTabDma("C", 9, "3", "CRED"),
         testing::rigaTabDma("P", 41, "", "RISCATTO"), testing::rigaTabDma("V", 1, "", "QUOTA")});
    testing::ListaScriptata lista;
    struct Caso {
        bool ammortamento;
        int input;
        const char* campo;
        const char* scegli;
        const char* atteso;
        const char* titolo;
        std::size_t righe;
    };
    const Caso casi[] = {
        {true, 2, "DMB_F1CASSA", "CRED", "9", "Tabella codici casse", 2},
        {true, 3, "DMB_F1TIPOLOGIA", "RISCATTO", "41",
         "Tabella codici tipo contributo per piani di ammortamento", 1},
        {false, 1, "DMB_Z2CASSA", "CPDEL", "2", "Tabella codici casse", 2},
        {false, 2, "DMB_Z2TIPOLVERS", "QUOTA", "01", "Tabella tipologia del versamento", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        auto r = a.vuoto(c.ammortamento ? 21 : 22);
        std::unique_ptr<DialogoRiga> d;
        if (c.ammortamento)
            d = std::make_unique<frmDmaAmmortamenti>();
        else
            d = std::make_unique<frmDmaAltriImporti>();
        d->Record(r.get());
        const std::string prima = r->Buffer();
        ui::KalInput* in = d->Input(c.input);
        lista.scegli = "";
        emit in->KalAzione(c.input, QStringLiteral("F5"));
        EXPECT_EQ(r->Buffer(), prima) << "no choice, no change";
        lista.scegli = c.scegli;
        const int aperture = lista.aperture;
        emit in->KalAzione(c.input, QStringLiteral("F6"));
        EXPECT_EQ(lista.aperture, aperture) << "only F5 opens the list";
        emit in->KalAzione(c.input, QStringLiteral("F5"));
        EXPECT_EQ(r->Campo(c.campo)->Valore(), c.atteso);
        EXPECT_EQ(lista.titolo, c.titolo);
        EXPECT_EQ(lista.righe.size(), c.righe);
        d->Annulla();
        EXPECT_EQ(r->Buffer(), prima);
    }
}

// The depreciation row's other controls follow the row: the months and the kind of operation as
// lists, before the takeover as a check, the other paying entity's tax code and progressive, the
// plan's dates as dates.
TEST_F(DialogoRigaProva, AmmortamentiControlliLegatiAllaRiga) {
    auto r = a.vuoto(21);
    for (const auto& [campo, valore] : {std::pair{"DMB_F1MESEVER", "10"},
                                        {"DMB_F1MESERIF", "11"},
                                        {"DMB_F1ANTESUB", "S"},
                                        {"DMB_F1TIPOPERAZ", "R"},
                                        {"DMB_F1CFAZI", "80011112222"},
                                        {"DMB_F1PRGAZI", "00003"}})
        r->Campo(campo)->ImpostaValore(valore);
    frmDmaAmmortamenti d;
    d.Record(r.get());
    EXPECT_EQ(d.Mese(0)->currentText().toStdString(), "10 - Ottobre");
    EXPECT_EQ(d.Mese(1)->currentText().toStdString(), "11 - Novembre");
    EXPECT_TRUE(d.AnteSubentro()->isChecked());
    EXPECT_EQ(d.TipoOperazione()->currentText().toStdString(), "R - Rimborso");
    EXPECT_EQ(d.CodiceFiscaleAzienda()->text().toStdString(), "80011112222");
    // A company's tax code, looked up in the unified master-data register.
    EXPECT_EQ(d.CodiceFiscaleAzienda()->cftipo(), 1);
    EXPECT_EQ(d.CodiceFiscaleAzienda()->KalAzioni(), "F5;Anagrafica unica;F5;True|");
    EXPECT_EQ(d.Input(10)->text().toStdString(), "00003");
    // The plan's dates are dates: shown as days, typed as days, stored as the day's number.
    r->Campo("DMB_F1DATINIZ")->ImpostaIntero(core::numeroGiorno(2023, 1, 1));
    EXPECT_EQ(d.Input(4)->text().toStdString(), "01/01/2023");
    EXPECT_EQ(d.Input(8)->text().toStdString(), "") << "no reinstatement";
    digita(d.Input(5), "31/12/2025");
    EXPECT_EQ(r->Campo("DMB_F1DATSCAD")->Intero(), core::numeroGiorno(2025, 12, 31));
}

TEST_F(DialogoRigaProva, ProgressivoRinnovoSoloPerLeCausaliM7) {
    // A new row: the renewal progressive opens with "M701" (the second renewal of a fixed-term
    // contract of the worker: progressive 2) and closes, emptied, once the causal is "M033".
    auto r = riga(3);
    frmAltreADebito d("Altre a debito");
    d.Record(r.get());
    d.ImVar(0);
    ui::KalInput* progressivo = d.KalInput(5);
    EXPECT_EQ(progressivo->KalMacro(), "TRVALTDPROG");
    EXPECT_FALSE(progressivo->isEnabled());
    digita(d.KalInput(0), "M701");
    EXPECT_TRUE(progressivo->isEnabled());
    digita(progressivo, "2");
    EXPECT_EQ(r->Campo("TRVALTDPROG")->Intero(), 2);
    digita(d.KalInput(0), "M033");
    EXPECT_FALSE(progressivo->isEnabled());
    EXPECT_TRUE(r->Campo("TRVALTDPROG")->Vuoto());
    // A row written before the progressive had its place reads it empty.
    EXPECT_TRUE(riga(4, "M702")->Campo("TRVALTDPROG")->Vuoto());
    // An existing row keeps causal and progressive.
    auto esistente = riga(5, "M702");
    esistente->Campo("TRVALTDPROG")->ImpostaIntero(1);
    frmAltreADebito m("Altre a debito");
    m.Record(esistente.get());
    m.ImVar(1);
    EXPECT_FALSE(m.KalInput(0)->isEnabled());
    EXPECT_FALSE(m.KalInput(5)->isEnabled());
    EXPECT_EQ(esistente->Campo("TRVALTDPROG")->Intero(), 1);
}

}  // namespace
}  // namespace kal::desk::editor

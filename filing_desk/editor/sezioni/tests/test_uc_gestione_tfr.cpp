// Where a worker's severance pay goes: the codes of the choice, of the enrolments and of the quota
// checked against their lists, each contribution row with an amount needing its contribution
// type of mapping 125, a changed contribution recovery stopping the save with its reminder, and a
// clean check posting one amount per contribution type (the rows of a type summed) and zero for a
// type that left the rows. The month's tabs: the five contribution rows filled from the top, the
// current contribution kept through its detail window, the compensatory-measure lists posted to the
// reconciliation, the paid-out QuIR list never posted, each reached by its keys on its own tab,
// and a clearing of the worker's data removing the rows of every list.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/covip.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"

namespace kal::desk::editor {
namespace {

using Attesi = std::vector<std::pair<int, std::string>>;

class SezioneTfr : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"TF01", "TF02", "TF03"})
            testing::aggiungiRecord("/usr/pag/base/codm10",
                                    testing::codiceDM10(codice, MAPPATURA_TIPI_CONTRIBUTO_TFR));
        testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("M100", 116));
        // The causals of the compensatory measures to pay and to recover.
        testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("MC01", 127));
        testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("MC02", 128));
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    }
    void TearDown() override {
        finestreSezioni().eseguiDialogo = {};
        finestreSezioni().dettaglioMappatura = {};
    }
    // The worker's special-data record of March 2024 with the fields given, in the section.
    std::unique_ptr<ucGestioneTFR> sezione(
        std::initializer_list<std::pair<const char*, const char*>> campi) {
        teleP = a.teleP();
        for (const auto& [campo, valore] : campi)
            EXPECT_TRUE(teleP->Campo(campo)->ImpostaValore(valore)) << campo;
        auto s = std::make_unique<ucGestioneTFR>();
        a.ospita(*s, *teleP);
        return s;
    }
    static Attesi messaggi(const cValidate& v) {
        Attesi m;
        for (const auto& voce : v.Log().messaggi())
            m.emplace_back(voce.livello, voce.testo);
        return m;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleP;
};

bool aperta(ui::KalSpread& g, int colonna, int riga) {
    return (g.item(riga - 1, colonna - 1)->flags() & Qt::ItemIsEnabled) != 0;
}

TEST_F(SezioneTfr, CodiciERigheDiContribuzione) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<const char*, const char*>> campi;
        Attesi attesi;
        const char* macro;
    };
    const Caso casi[] = {
        {"codici validi",
         {{"TPTFRTIPSCE", "T1"},
          {"TPTFRISCPREVOBB", "P93"},
          {"TPTFRISCPREVCOM", "NO"},
          {"TPTFRTIPQUO", "QTFR"},
          {"TPTFRIMPPRE", "120.00"},
          {"TPTFRTIPIMP1", "TF01"}},
         {},
         ""},
        {"codici fuori lista",
         {{"TPTFRTIPSCE", "T3"},
          {"TPTFRISCPREVOBB", "A94"},
          {"TPTFRISCPREVCOM", "S3"},
          {"TPTFRTIPQUO", "QVAR"}},
         {{1, "Tipo scelta (Denunce individuali - Gestione TFR): valore non valido"},
          {1,
           "Iscrizione previdenza obbligatoria (Denunce individuali - Gestione TFR): valore "
           "non valido"},
          {1,
           "Iscrizione previdenza complementare (Denunce individuali - Gestione TFR): valore "
           "non valido"},
          {1, "Tipo quota (Denunce individuali - Gestione TFR): valore non valido"}},
         ""},
        // A type without an amount is not checked; an amount needs a type of mapping 125.
        {"righe",
         {{"TPTFRTIPIMP1", "ZZ99"},
          {"TPTFRIMPPRE2", "35.00"},
          {"TPTFRIMPPRE3", "10.00"},
          {"TPTFRTIPIMP3", "M100"}},
         {{2, "Tipo imp. (Denunce individuali - Gestione TFR)(riga 2): campo obbligatorio"},
          {2, "Tipo imp. (Denunce individuali - Gestione TFR)(riga 3): valore non valido"}},
         "TPTFRTIPIMP2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = sezione(c.campi);
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), c.attesi.empty());
        EXPECT_EQ(messaggi(v), c.attesi);
        EXPECT_EQ(v.Macro(), c.macro);
    }
    // Letters typed into a code input become upper case.
    auto s = sezione({});
    prova::digita(s->KalInput(0), "sa");
    EXPECT_EQ(teleP->Campo("TPTFRTIPSCE")->Valore(), "SA");
    // The lists carry their title and header line.
    ui::VistaStatica lista;
    ucGestioneTFR::sbCaricaVistaCodiciTFR("TPTFRISCPREVOBB", lista);
    EXPECT_EQ(lista.titolo(), "Iscrizione previdenza obbligatoria");
    EXPECT_TRUE(lista.ContieneCodice("A93"));
    EXPECT_FALSE(lista.ContieneCodice("T1"));
}

// The complementary-pension form is checked against the register of the forms, between the
// enrolment and the quota. Without the register installed the forms cannot be checked: the desk
// says so once and lets them pass. F5 lists the register's forms with their kind.
TEST_F(SezioneTfr, FormaPensionisticaNelRegistro) {
    const std::initializer_list<std::pair<const char*, const char*>> campi = {
        {"TPTFRISCPREVCOM", "S3"}, {"TPTFRCODCOV", "1234"}, {"TPTFRTIPQUO", "QVAR"}};
    const Attesi codiciFuoriLista = {
        {1,
         "Iscrizione previdenza complementare (Denunce individuali - Gestione TFR): valore "
         "non valido"},
        {1, "Tipo quota (Denunce individuali - Gestione TFR): valore non valido"}};
    {
        prompt.atteso(base::GenereMessaggio::Avviso, "covip");
        auto s = sezione(campi);
        for (int volta = 0; volta < 2; ++volta) {
            cValidate v;
            EXPECT_FALSE(s->IUCGest_Validate(v));
            EXPECT_EQ(messaggi(v), codiciFuoriLista);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
    const auto forma = [](int codice, const char* tipo) {
        return testing::CostruttoreRecord(pds::covip::tracciato)
            .testo("TR", "A")
            .testo("COV_TIPO_FORMA", tipo)
            .intero("COD", codice)
            .dati();
    };
    testing::creaArchivio(pds::covip::tracciato, "/usr/lav/base/covip",
                          {forma(1, "A"), forma(5, "B")});
    {
        auto s = sezione(campi);
        cValidate v;
        EXPECT_FALSE(s->IUCGest_Validate(v));
        Attesi attesi = codiciFuoriLista;
        attesi.insert(attesi.begin() + 1,
                      {1, "Forma (Denunce individuali - Gestione TFR): valore non valido"});
        EXPECT_EQ(messaggi(v), attesi);
    }
    auto s = sezione({{"TPTFRCODCOV", "1"}});
    {
        cValidate v;
        EXPECT_TRUE(s->IUCGest_Validate(v));
    }
    EXPECT_EQ(s->KalInput(5)->KalMacro(), "TPTFRCODCOV");
    EXPECT_EQ(s->KalInput(5)->KalAzioni(), "F5;Lista per codice;F5;True|");
    testing::ListaScriptata lista;
    lista.scegli = "";
    emit s->KalInput(5)->KalAzione(5, QStringLiteral("F5"));
    EXPECT_EQ(teleP->Campo("TPTFRCODCOV")->Intero(), 1);
    lista.scegli = "5";
    emit s->KalInput(5)->KalAzione(5, QStringLiteral("F5"));
    EXPECT_EQ(lista.titolo, "Forme pensionistiche complementari");
    ASSERT_EQ(lista.righe.size(), 2u);
    EXPECT_NE(std::find(lista.righe[1].begin(), lista.righe[1].end(), "Aperti"),
              lista.righe[1].end());
    EXPECT_EQ(teleP->Campo("TPTFRCODCOV")->Intero(), 5);
}

TEST_F(SezioneTfr, RecuperoContribuzioneCambiato) {
    struct Caso {
        const char* ora;
        const char* prima;
    };
    for (const Caso& c :
         {Caso{"40.00", "Si sta inserendo/modificando"}, Caso{"", "Si sta eliminando"}}) {
        SCOPED_TRACE(c.ora);
        auto s = sezione(
            {{"TPTFRRECCON", "25.00"}, {"TPTFRIMPPRE", "120.00"}, {"TPTFRTIPIMP1", "TF01"}});
        a.ospite->poste.clear();
        teleP->Campo("TPTFRRECCON")->ImpostaValore(c.ora);
        cValidate v;
        EXPECT_FALSE(s->IUCGest_Validate(v));
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].livello, 3);
        EXPECT_EQ(v.Log().messaggi()[0].testo,
                  std::string(c.prima) +
                      " una causale presente sia nella Denuncia aziendale - Recuperi fondo "
                      "tesoreria che nella sezione Denuncia individuale - Gestione TFR - Recupero "
                      "contribuzione.\r\nRicordarsi di effettuare la modifica in entrambe le "
                      "sezioni.");
        EXPECT_TRUE(a.ospite->poste.empty());
        // Back to its value at show, the save goes through.
        teleP->Campo("TPTFRRECCON")->ImpostaValore("25.00");
        cValidate dopo;
        EXPECT_TRUE(s->IUCGest_Validate(dopo));
    }
}

TEST_F(SezioneTfr, TipiDiContributoPostati) {
    // TF01 on rows 1 and 3 (100.00 + 20.00 = 120.00), TF02 on row 2 (30.00).
    auto s = sezione({{"TPTFRIMPPRE", "100.00"},
                      {"TPTFRTIPIMP1", "TF01"},
                      {"TPTFRIMPPRE2", "30.00"},
                      {"TPTFRTIPIMP2", "TF02"},
                      {"TPTFRIMPPRE3", "20.00"},
                      {"TPTFRTIPIMP3", "TF01"}});
    cValidate v;
    ASSERT_TRUE(s->IUCGest_Validate(v));
    auto& poste = a.ospite->poste;
    ASSERT_EQ(poste.size(), 2u);
    EXPECT_EQ(poste[0].coppia, "TPTFRTIPIMP1|TPTFRIMPPRE");
    EXPECT_EQ(poste[0].causale, "TF01");
    EXPECT_EQ(poste[0].importo, "120.00000");
    EXPECT_EQ(poste[1].coppia, "TPTFRTIPIMP2|TPTFRIMPPRE2");
    EXPECT_EQ(poste[1].importo, "30.00000");
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    // The record keeps its three rows.
    EXPECT_EQ(teleP->Campo("TPTFRTIPIMP3")->Valore(), "TF01");
    // TF02 leaves the rows for TF03: it is posted with its last amount to be removed, then TF01
    // (now 150.00 alone) and TF03.
    poste.clear();
    for (const auto& [campo, valore] : {std::pair{"TPTFRIMPPRE", "150.00"},
                                        {"TPTFRIMPPRE2", "10.00"},
                                        {"TPTFRTIPIMP2", "TF03"},
                                        {"TPTFRIMPPRE3", ""},
                                        {"TPTFRTIPIMP3", ""}})
        teleP->Campo(campo)->ImpostaValore(valore);
    cValidate dopo;
    ASSERT_TRUE(s->IUCGest_Validate(dopo));
    ASSERT_EQ(poste.size(), 3u);
    EXPECT_EQ(poste[0].causale, "TF02");
    EXPECT_TRUE(poste[0].elimina);
    EXPECT_EQ(poste[1].causale, "TF01");
    EXPECT_EQ(poste[1].importo, "150.00000");
    EXPECT_FALSE(poste[1].elimina);
    EXPECT_EQ(poste[2].causale, "TF03");
    EXPECT_EQ(poste[2].importo, "10.00000");
    EXPECT_EQ(a.ospite->ricalcoli, 2);
}

TEST_F(SezioneTfr, RigheDiContribuzioneRiempiteDallAlto) {
    struct Caso {
        const char* nome;
        int righe;  // rows 1 .. righe hold an amount, a date and a type
        int cella;  // the cell changed: column 1 emptied, 2 or 3 retyped
        int riga;
        const char* importi;  // the five amounts after it, "-" an empty one
        const char* tipi;     // the five types
    };
    const Caso casi[] = {
        // Row 2's amount emptied: rows 3 and 4 move up, row 4 takes row 5's empty values.
        {"riga 2 svuotata", 4, 1, 2, "100 300 400 - -", "TF01 TF03 TF01 - -"},
        {"riga 5 svuotata", 5, 1, 5, "100 200 300 400 -", "TF01 TF02 TF03 TF01 -"},
        {"tipo ridigitato", 4, 3, 2, "100 200 300 400 -", "TF01 TF02 TF03 TF01 -"},
    };
    const char* tipi[] = {"TF01", "TF02", "TF03", "TF01", "TF02"};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = sezione({});
        for (int n = 1; n <= c.righe; ++n) {
            const std::string r = n == 1 ? "" : std::to_string(n);
            teleP->Campo("TPTFRIMPPRE" + r)->ImpostaValore(std::to_string(n * 100) + ".00");
            teleP->Campo("TPTFRDECVERS" + r)->ImpostaIntero(core::numeroGiorno(2024, n, 1));
            teleP->Campo("TPTFRTIPIMP" + std::to_string(n))->ImpostaValore(tipi[n - 1]);
        }
        ui::KalSpread& g = *s->Griglia();
        g.Aggiorna();
        g.item(c.riga - 1, c.cella - 1)->setText(c.cella == 1 ? "" : "tf02");
        std::string importi, tipiOra;
        for (int n = 1; n <= ucGestioneTFR::RIGHE_CONTRIBUTO; ++n) {
            const std::string r = n == 1 ? "" : std::to_string(n);
            const toolbox::RecordField* imp = teleP->Campo("TPTFRIMPPRE" + r);
            const toolbox::RecordField* tipo = teleP->Campo("TPTFRTIPIMP" + std::to_string(n));
            importi +=
                (n > 1 ? " " : "") + (imp->Vuoto() ? std::string("-") : imp->Decimale().testo(0));
            tipiOra += (n > 1 ? " " : "") + (tipo->Vuoto() ? std::string("-") : tipo->Valore());
            // A row's date goes with its amount.
            EXPECT_EQ(teleP->Campo("TPTFRDECVERS" + r)->Vuoto(), imp->Vuoto()) << n;
        }
        EXPECT_EQ(importi, c.importi);
        EXPECT_EQ(tipiOra, c.tipi);
        // The first row without an amount is open only for its amount; the rows below it are
        // closed.
        const int piene = c.righe - (c.cella == 1 ? 1 : 0);
        for (int n = 1; n <= ucGestioneTFR::RIGHE_CONTRIBUTO; ++n) {
            EXPECT_EQ(aperta(g, 1, n), n <= piene + 1) << n;
            EXPECT_EQ(aperta(g, 2, n), n <= piene) << n;
            EXPECT_EQ(aperta(g, 3, n), n <= piene) << n;
        }
    }
    // All five amounts empty: only row 1's amount is open.
    auto s = sezione({});
    for (int n = 1; n <= ucGestioneTFR::RIGHE_CONTRIBUTO; ++n)
        for (int colonna = 1; colonna <= 3; ++colonna)
            EXPECT_EQ(aperta(*s->Griglia(), colonna, n), n == 1 && colonna == 1) << n;
    // A missing type takes the focus to the grid, naming the row's type field.
    teleP->Campo("TPTFRIMPPRE")->ImpostaValore("50.00");
    cValidate v;
    EXPECT_FALSE(s->IUCGest_Validate(v));
    EXPECT_EQ(v.ctl(), s->Griglia());
    EXPECT_EQ(v.Macro(), "TPTFRTIPIMP1");
}

TEST_F(SezioneTfr, ElenchiDelMesePerScheda) {
    struct Caso {
        const char* nome;
        int scheda;
        Qt::KeyboardModifiers tasti;
        int elenco;
        const char* tipo;
        const char* campi[3];
        const char* valori[3];
        const char* macro;  // empty: never posted
    };
    // 5.00 = the guarantee fund's 0.20 % of a 2,500.00 pay, to pay and to recover; the QuIR
    // paid out for March 2018: 2,025.00 / 13.5 = 150.00, the month's severance pay accrued.
    const Caso casi[] = {
        {"misure a debito",
         ucGestioneTFR::SCHEDA_MISURE_COMPENSATIVE,
         Qt::ShiftModifier,
         ucGestioneTFR::ELENCO_MISURE_DEBITO,
         "FC",
         {"TSGTMCDEBCAU", "TSGTMCDEBIMP", ""},
         {"MC01", "5.00", ""},
         "TSGTMCDEBCAU|TSGTMCDEBIMP"},
        {"misure a credito",
         ucGestioneTFR::SCHEDA_MISURE_COMPENSATIVE,
         Qt::ControlModifier,
         ucGestioneTFR::ELENCO_MISURE_CREDITO,
         "GC",
         {"TSGTMCCRECAU", "TSGTMCCREIMP", ""},
         {"MC02", "5.00", ""},
         "TSGTMCCRECAU|TSGTMCCREIMP"},
        {"QuIR liquidato",
         ucGestioneTFR::SCHEDA_MESE_QUIR,
         Qt::AltModifier,
         ucGestioneTFR::ELENCO_QUIR_FINANZIATO,
         "QC",
         {"TSQUIRFINLIQME", "TSQUIRFINLIQAN", "TSQUIRFINLIQIMP"},
         {"3", "2018", "150"},
         ""},
    };
    auto s = sezione({});
    EXPECT_EQ(s->SchedeMese()->currentIndex(), 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int dialoghi = 0;
        finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
            ++dialoghi;
            EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), c.tipo);
            EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 1);
            for (int i = 0; i < 3 && *c.campi[i] != '\0'; ++i)
                prova::digita(d.Input(i), c.valori[i]);
            desk::prova::LogRegistrato log;
            d.Conferma();
        };
        // On another tab of the month the key does nothing and is not consumed.
        s->SchedeMese()->setCurrentIndex(c.scheda == 1 ? 3 : 1);
        EXPECT_FALSE(s->KeyUp(119, c.tasti));
        EXPECT_EQ(dialoghi, 0);
        s->SchedeMese()->setCurrentIndex(c.scheda);
        const std::string prima = teleP->Campo("TMPBROWSE")->Valore();
        a.ospite->poste.clear();
        EXPECT_TRUE(s->KeyUp(119, c.tasti));
        EXPECT_EQ(dialoghi, 1);
        ASSERT_EQ(s->Elenco(c.elenco).lista->RowCount(), 1);
        EXPECT_NE(teleP->Campo("TMPBROWSE")->Valore(), prima);
        const toolbox::AISRecord& riga = *s->Elenco(c.elenco).lista->Record();
        for (int i = 0; i < 3 && *c.campi[i] != '\0'; ++i)
            EXPECT_EQ(fnTestoCella(riga, c.campi[i]), i == 1 && *c.macro != '\0' ? "5.00"
                                                      : i == 2                   ? "150.00"
                                                                                 : c.valori[i])
                << c.campi[i];
        if (*c.macro == '\0') {
            EXPECT_TRUE(a.ospite->poste.empty());
            continue;
        }
        ASSERT_EQ(a.ospite->poste.size(), 1u);
        EXPECT_EQ(a.ospite->poste[0].coppia, c.macro);
        EXPECT_EQ(a.ospite->poste[0].importo, "5.00000");
    }
    EXPECT_EQ(a.conta("tele_s"), 3);
    // The QuIR list alone leaves the section without other data; the measures fill it.
    EXPECT_TRUE(s->AltriCampiCompilati(*teleP));
    for (int n : {ucGestioneTFR::ELENCO_MISURE_DEBITO, ucGestioneTFR::ELENCO_MISURE_CREDITO}) {
        ASSERT_TRUE(s->Elenco(n).lista->SelectRow(1));
        prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
        s->Elenco(n).ButtonClick("Elimina");
    }
    EXPECT_FALSE(s->AltriCampiCompilati(*teleP));
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneTfr, QuirLiquidatoRichiedeAnnoEMese) {
    struct Caso {
        const char* mese;
        const char* anno;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"", "", {"Anno: campo obbligatorio", "Mese: campo obbligatorio"}},
        {"3", "", {"Anno: campo obbligatorio"}},
        {"", "2018", {"Mese: campo obbligatorio"}},
    };
    auto s = sezione({});
    s->SchedeMese()->setCurrentIndex(ucGestioneTFR::SCHEDA_MESE_QUIR);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.mese) + "/" + c.anno);
        finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
            prova::digita(d.Input(0), c.mese);
            prova::digita(d.Input(1), c.anno);
            prova::digita(d.Input(2), "150");
            desk::prova::LogRegistrato log;
            d.Conferma();
            ASSERT_EQ(log.mostrati.size(), 1u);
            std::vector<std::string> testi;
            for (const auto& m : log.mostrati[0])
                testi.push_back(m.testo);
            EXPECT_EQ(testi, c.attesi);
            d.Annulla();
        };
        s->KeyUp(119, Qt::AltModifier);
        EXPECT_EQ(s->Elenco(ucGestioneTFR::ELENCO_QUIR_FINANZIATO).lista->RowCount(), 0);
    }
    EXPECT_EQ(a.conta("tele_s"), 0);
}

TEST_F(SezioneTfr, AzzeramentoEliminaLeRigheDiOgniElenco) {
    auto s = sezione({});
    // The worker's row of each list, by the list's own key, and a row of another worker of the
    // same month.
    const auto riga = [&](int elenco, const char* cf) {
        auto r = a.vuoto(7);
        for (const auto& [campo, valore] : s->fnChiaveRighe(*teleP, elenco))
            r->Campo(campo)->ImpostaValore(valore);
        if (cf != nullptr) r->Campo("TSCFDIP")->ImpostaValore(cf);
        r->Campo("TSPROREC")->ImpostaIntero(1);
        a.aggiungi("tele_s", *r);
    };
    for (int n = 0; n < s->NumeroElenchi(); ++n)
        riga(n, nullptr);
    riga(ucGestioneTFR::ELENCO_MISURE_DEBITO, "VRDLGU75B42F205E");
    s->IUCGest_Refresh();
    for (int n = 0; n < s->NumeroElenchi(); ++n)
        EXPECT_EQ(s->Elenco(n).lista->RowCount(), 1) << n;
    a.ospite->poste.clear();
    s->IUCGest_OnAzzeraCampi(*teleP);
    EXPECT_EQ(a.conta("tele_s"), 1);
    EXPECT_TRUE(a.ospite->poste.empty());
}

TEST_F(SezioneTfr, ImportoCorrenteDalDettaglio) {
    auto s = sezione({});
    // 412.50 confirmed in the lines of mapping 126.
    const core::Dec importo = *core::Dec::daTesto("412.50");
    for (bool conferma : {false, true}) {
        SCOPED_TRACE(conferma);
        a.ospite->ricalcoli = 0;
        int aperture = 0;
        finestreSezioni().dettaglioMappatura = [&](const DettaglioMappatura& d,
                                                   std::string& totale) {
            ++aperture;
            EXPECT_EQ(d.codiceMappatura, 126);
            totale.assign(7, '\0');
            importo.salva(totale.data(), 7);
            return conferma;
        };
        // The detail answers from the first tab too.
        EXPECT_TRUE(s->KeyUp(112, Qt::ControlModifier));
        EXPECT_EQ(aperture, 1);
        EXPECT_EQ(fnTestoCella(*teleP, "TPTFRIMPCOR"), conferma ? "412.50" : "");
        EXPECT_EQ(a.ospite->ricalcoli, conferma ? 1 : 0);
    }
}

TEST_F(SezioneTfr, SchedaDelDifetto) {
    struct Caso {
        std::vector<int32_t> pagine;
        int32_t nTab;
        int sopra, mese;  // the tabs shown after it
    };
    const Caso casi[] = {
        {{1, ucGestioneTFR::SCHEDA_MISURE_COMPENSATIVE},
         -1,
         1,
         ucGestioneTFR::SCHEDA_MISURE_COMPENSATIVE},
        {{}, 1, 1, 0},
        {{}, -1, 0, 0},
    };
    for (const Caso& c : casi) {
        auto s = sezione({});
        cValidate v;
        v.arraySSTab(c.pagine);
        v.nTab(c.nTab);
        s->IUCGest_OnSettaFocusCampoErrato(v);
        EXPECT_EQ(s->Schede()->currentIndex(), c.sopra);
        EXPECT_EQ(s->SchedeMese()->currentIndex(), c.mese);
    }
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// The cancellation of an earlier choice: with "Elimina" ticked its kind, date and enrolments are
// required, with codes of their lists, and the choice cancelled is not the one the worker holds
// (same kind and date); without the tick its four inputs are closed and emptied. Dates are day
// numbers: 44940 is 15 January 2023, 45351 is 1 March 2024.
TEST_F(SezioneTfr, SceltaDaEliminare) {
    const std::string elimina = " (Denunce individuali - Gestione TFR - Elimina)";
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<const char*, const char*>> campi;
        Attesi attesi;
    };
    const Caso casi[] = {
        {"spuntata e vuota",
         {{"TPTFRELIMINA", "S"}},
         {{2, "Tipo scelta" + elimina + ": campo obbligatorio"},
          {2, "Data scelta" + elimina + ": campo obbligatorio"},
          {2, "Iscrizione previdenza obbligatoria" + elimina + ": campo obbligatorio"},
          {2, "Iscrizione previdenza complementare" + elimina + ": campo obbligatorio"}}},
        {"uguale alla scelta in essere",
         {{"TPTFRELIMINA", "S"},
          {"TPTFRTIPSCE", "T1"},
          {"TPSCEDESTFR", "44940"},
          {"TPTFRTIPSCE2", "T1"},
          {"TPSCEDESTFR2", "44940"},
          {"TPTFRISCPREOBB2", "P93"},
          {"TPTFRISCPRECOM2", "NO"}},
         {{2,
           "I campi Tipo scelta e Data scelta non possono essere uguali agli omonimi campi della "
           "sezione Elimina"}}},
        {"stesso tipo, altra data",
         {{"TPTFRELIMINA", "S"},
          {"TPTFRTIPSCE", "T1"},
          {"TPSCEDESTFR", "45351"},
          {"TPTFRTIPSCE2", "T1"},
          {"TPSCEDESTFR2", "44940"},
          {"TPTFRISCPREOBB2", "P93"},
          {"TPTFRISCPRECOM2", "NO"}},
         {}},
        {"codici fuori lista",
         {{"TPTFRELIMINA", "S"},
          {"TPTFRTIPSCE2", "T3"},
          {"TPSCEDESTFR2", "44940"},
          {"TPTFRISCPREOBB2", "A94"},
          {"TPTFRISCPRECOM2", "S3"}},
         {{1, "Tipo scelta" + elimina + ": valore non valido"},
          {1, "Iscrizione previdenza obbligatoria" + elimina + ": valore non valido"},
          {1, "Iscrizione previdenza complementare" + elimina + ": valore non valido"}}},
        // Fields left from before, without the tick, are emptied when the section shows.
        {"non spuntata", {{"TPTFRTIPSCE2", "T3"}, {"TPTFRISCPREOBB2", "A94"}}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = sezione(c.campi);
        const bool spuntata = teleP->Campo("TPTFRELIMINA")->Valore() == "S";
        for (int i = 20; i <= 23; ++i)
            EXPECT_EQ(s->KalInput(i)->isEnabled(), spuntata) << i;
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), c.attesi.empty());
        EXPECT_EQ(messaggi(v), c.attesi);
        if (!c.attesi.empty()) {
            EXPECT_EQ(v.ctl(), s->KalInput(20)) << "the first fault's input";
        }
        if (!spuntata) {
            EXPECT_TRUE(teleP->Campo("TPTFRTIPSCE2")->Vuoto());
            EXPECT_TRUE(teleP->Campo("TPTFRISCPREOBB2")->Vuoto());
        }
    }
    // Unticking empties the four fields at once and leaves a blank mark; the lists of the
    // cancelled fields are those of the choice's own.
    auto s = sezione({{"TPTFRELIMINA", "S"}, {"TPTFRTIPSCE2", "SA"}, {"TPTFRISCPRECOM2", "S1"}});
    s->KalCheck(2)->click();
    EXPECT_TRUE(teleP->Campo("TPTFRELIMINA")->Vuoto());
    EXPECT_TRUE(teleP->Campo("TPTFRTIPSCE2")->Vuoto());
    EXPECT_TRUE(teleP->Campo("TPTFRISCPRECOM2")->Vuoto());
    EXPECT_FALSE(s->KalInput(20)->isEnabled());
    s->KalCheck(2)->click();
    EXPECT_EQ(teleP->Campo("TPTFRELIMINA")->Valore(), "S");
    EXPECT_TRUE(s->KalInput(20)->isEnabled());
    ui::VistaStatica lista;
    ucGestioneTFR::sbCaricaVistaCodiciTFR("TPTFRISCPRECOM2", lista);
    EXPECT_EQ(lista.titolo(), "Iscrizione previdenza complementare");
    // The QuIR choice is a check box of its own.
    s->KalCheck(1)->click();
    EXPECT_EQ(teleP->Campo("TPQUIRSCE")->Valore(), "S");
}

// The credit companies' recovery of 2012: rows "R" on the third tab, each of a year and month
// with the TFR base (3,100.00) and the complementary-pension base (2,480.00, 80% of it) of that
// month; the dialog asks for both year and month, the year keeping the focus.
TEST_F(SezioneTfr, RecuperoTfrAziendeCredito) {
    auto s = sezione({});
    ASSERT_EQ(s->NumeroElenchi(), 4);
    KalListView& lista = *s->Elenco(ucGestioneTFR::ELENCO_RECUPERO_TFR).lista;
    EXPECT_EQ(s->Elenco(ucGestioneTFR::ELENCO_RECUPERO_TFR).nuovo->toolTip().toStdString(),
              "Nuovo (Alt+F8)");
    EXPECT_EQ(s->fnCercaUltimoRigo(ucGestioneTFR::ELENCO_RECUPERO_TFR), 1);
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Recupero TFR aziende credito");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "RC");
        EXPECT_EQ(prova::confermaConLog(d),
                  (Attesi{{2, "Anno: campo obbligatorio"}, {2, "Mese: campo obbligatorio"}}));
        EXPECT_EQ(d.focusWidget(), d.KalInput(0));
        prova::digita(d.KalInput(0), "2012");
        auto& f = static_cast<frmInsModRecTFRAziCred&>(d);
        ui::KalCombo& mese = *f.KalCombo(0);
        mese.setCurrentIndex(mese.CercaValore("5"));
        emit mese.activated(mese.currentIndex());
        prova::digita(d.KalInput(2), "3100.00");
        prova::digita(d.KalInput(3), "2480.00");
        d.Conferma();
    };
    s->Elenco(ucGestioneTFR::ELENCO_RECUPERO_TFR).ButtonClick("Nuovo");
    ASSERT_EQ(lista.RowCount(), 1);
    EXPECT_EQ(prova::celleRiga(lista, 0),
              (std::vector<std::string>{"2012", "Maggio", "3100.00", "2480.00"}));
    // Not a compensatory measure: the worker holds no other data for it.
    EXPECT_FALSE(s->AltriCampiCompilati(*teleP));
    s->IUCGest_OnAzzeraCampi(*teleP);
    EXPECT_EQ(a.conta("tele_s"), 0);
}

}  // namespace
}  // namespace kal::desk::editor

// The worker's master data of the month: the rules that run while the user types, the checks
// before the save, the earlier wage-supplement rows and the round trip of the record.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <tuple>

#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_dati_cig_c.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/maschere_prova.hpp"
#include "testing/record_oggetto_prova.hpp"

namespace kal::desk::editor {
namespace {

using prova::Ambiente;

using testing::digita;
using testing::valore;

// A worker whose master data pass every check of the period: the contract in the CNEL coding
// from December 2021, in the INPS one before.
void completa(toolbox::AISRecord& r, int anno = 2024, int mese = 3) {
    r.Campo("MTANNO")->ImpostaIntero(anno);
    r.Campo("MTMESE")->ImpostaIntero(mese);
    const bool cnel = anno > 2021 || (anno == 2021 && mese == 12);
    for (const auto& [nome, valore] :
         {std::pair{"MTDQUAL1", "1"}, {"MTDQUAL2", "F"}, {"MTDQUAL3", "I"}, {"MTCITTAD", "000"},
          {"MTDCODCOM", "F205"}, {"MTDCODCONTR4", cnel ? "H011" : "011"},
          {"MTDTIPCODCONTR", cnel ? "02" : "01"}})
        r.Campo(nome)->ImpostaValore(valore);
}

TEST(SezioneAnagDipendenti, LaChiaveDelNodoLaCreaDalRegistro) {
    prova::Ambiente a;
    for (const char* classe :
         {"KalFilingDesk.ucAnagDipendenti", "KalFilingDesk.ucAnagDipendenti_P",
          "KalFilingDesk.ucContribAggiuntiva", "KalFilingDesk.ucAltreDebCred",
          "KalFilingDesk.ucAnagCollaboratori"}) {
        auto s = creaSezione(classe);
        ASSERT_NE(s, nullptr) << classe;
        EXPECT_EQ("KalFilingDesk." + s->objectName().toStdString(), classe);
    }
}

TEST(SezioneAnagDipendenti, RegoleDiAbilitazione) {
    Ambiente a;
    testing::PromptScriptato prompt;
    auto r = a.mtele();
    ucAnagDipendenti s;
    a.ospita(s, *r);
    // Qualification rule, on both triples.
    struct Caso {
        int guida, primo, secondo;
        const char* valore;
        bool primoAttivo, secondoAttivo, primoVuoto, secondoVuoto;
    };
    const Caso casi[] = {
        {0, 1, 2, "A", false, false, true, true},  {0, 1, 2, "Z", false, false, true, true},
        {0, 1, 2, "I", true, false, false, true},  {0, 1, 2, "1", true, true, false, false},
        {29, 25, 28, "A", false, false, true, true}, {29, 25, 28, "I", true, false, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.guida) + c.valore);
        digita(s.KalInput(c.primo), "P");
        digita(s.KalInput(c.secondo), "D");
        digita(s.KalInput(c.guida), c.valore);
        EXPECT_EQ(s.KalInput(c.primo)->isEnabled(), c.primoAttivo);
        EXPECT_EQ(s.KalInput(c.secondo)->isEnabled(), c.secondoAttivo);
        EXPECT_EQ(valore(*r, s.KalInput(c.primo)->KalMacro().c_str()).empty(), c.primoVuoto);
        EXPECT_EQ(valore(*r, s.KalInput(c.secondo)->KalMacro().c_str()).empty(), c.secondoVuoto);
        digita(s.KalInput(c.guida), "1");
    }
    // "A" empties both; "1" afterwards enables both again, still empty.
    digita(s.KalInput(0), "A");
    digita(s.KalInput(0), "1");
    EXPECT_TRUE(s.KalInput(1)->isEnabled());
    EXPECT_EQ(valore(*r, "MTDQUAL2"), "");

    // Parental leave by hours: only "C" enables the equivalent hours.
    digita(s.KalInput(32), "C");
    EXPECT_TRUE(s.KalInput(33)->isEnabled());
    digita(s.KalInput(33), "6.50");
    digita(s.KalInput(32), "N");
    EXPECT_FALSE(s.KalInput(33)->isEnabled());
    EXPECT_TRUE(r->Campo("MTDMORESGL")->Vuoto());

    // Contract code type by period.
    for (const auto& [anno, mese, tipo] :
         {std::tuple{2021, 12, "02"}, {2021, 11, "01"}, {2022, 1, "02"}}) {
        r->Campo("MTANNO")->ImpostaIntero(anno);
        r->Campo("MTMESE")->ImpostaIntero(mese);
        digita(s.KalInput(5), "H011");
        EXPECT_EQ(valore(*r, "MTDTIPCODCONTR"), tipo) << anno << "/" << mese;
        digita(s.KalInput(5), "");
    }

    // Regularisation: emptying the type empties its four detail fields; the loaded record with an
    // empty type keeps them.
    finestreSezioni().dettaglioRegolarizzazione = [](toolbox::AISRecord&, const std::string&,
                                                     int32_t) { return false; };
    r->Campo("MTDCODENTRED")->ImpostaValore("01");
    s.IUCGest_sbAbilitaDisabilitaCampi();
    EXPECT_EQ(valore(*r, "MTDCODENTRED"), "01");
    EXPECT_FALSE(s.cmdDettaglio()->isEnabled());
    digita(s.KalInput(17), "RS");
    EXPECT_TRUE(s.cmdDettaglio()->isEnabled());
    digita(s.KalInput(17), "");
    EXPECT_EQ(valore(*r, "MTDCODENTRED"), "");
    EXPECT_FALSE(s.cmdDettaglio()->isEnabled());
}

TEST(SezioneAnagDipendenti, ControlliDelSalvataggio) {
    Ambiente a;
    testing::PromptScriptato prompt;
    struct Caso {
        const char* descrizione;
        std::vector<std::pair<const char*, const char*>> valori;
        int anno, mese;
        std::vector<std::pair<int, std::string>> attesi;  // level, text
        int input, pagina;                                 // the marked control; -1 none
        bool cig = false;
    };
    const std::string pre = "Tipo cod.contr. (Denunce individuali): ";
    const Caso casi[] = {
        {"tutto valido", {}, 2024, 3, {}, -1, -1},
        {"qualifica e giorno di assunzione: il fuoco sulla prima",
         {{"MTDQUAL1", "9"}, {"MTDASSGG", "31"}, {"MTDASSTIP", "1"}},
         2024,
         2,
         {{2, "Qualifica1 (Denunce individuali): valore non valido"},
          {2, "Giorno assunzione (Denunce individuali): valore non valido"}},
         0,
         0},
        {"giorno uguale ai giorni del mese", {{"MTDASSGG", "29"}}, 2024, 2, {}, -1, -1},
        {"tipo cnel prima di dicembre 2021",
         {{"MTDTIPCODCONTR", "02"}},
         2021,
         11,
         {{2, pre + "valore non valido"}},
         37,
         0},
        {"tipo inps da dicembre 2021",
         {{"MTDTIPCODCONTR", "01"}},
         2021,
         12,
         {{2, pre + "valore non valido"}},
         37,
         0},
        {"tipo vuoto da dicembre 2021",
         {{"MTDTIPCODCONTR", ""}},
         2021,
         12,
         {{1, pre + "campo obbligatorio"}},
         37,
         0},
        {"tipo vuoto prima", {{"MTDTIPCODCONTR", ""}}, 2021, 11, {}, -1, -1},
        {"contratto cnel cercato nella tabella inps prima di dicembre 2021",
         {{"MTDTIPCODCONTR", ""}, {"MTDCODCONTR4", "H011"}},
         2021,
         11,
         {{2, "Codice contratto (Denunce individuali): valore non valido"}},
         5,
         0},
        {"elimina: comune e contratto possono mancare, cittadinanza no",
         {{"MTELIMINA", "S"}, {"MTDCODCOM", ""}, {"MTDCODCONTR4", ""}, {"MTCITTAD", ""}},
         2024,
         3,
         {{1, "Cittadinanza (Denunce individuali): campo obbligatorio"}},
         16,
         0},
        {"matricola provenienza per 1M",
         {{"MTDASSTIP", "1M"}},
         2024,
         3,
         {{2,
           "Matricola provenienza (Denunce individuali): campo obbligatorio in presenza di "
           "\"Tipo assunzione\" 1M"}},
         12,
         1},
        {"tipo assunzione 2 fuori dal 2008", {{"MTDASSTIP", "2"}}, 2024, 3, {}, -1, -1},
        {"apprendista del 2014",
         {{"MTDTIPCON", "J3"}, {"MTDQUAL1", "1"}},
         2014,
         3,
         {
             {2,
              "Tipo apprendistato (Denunce individuali): campo obbligatorio in presenza di Tipo "
              "contribuzione uguale a J0,J1,J2,J3,J4,J5,J6,J7,J8 o K0,K1,K2,K3,K4,K5,K6,K7,K8"},
         },
         24,
         0},
        {"congedo a ore C senza monte ore",
         {{"MTTIPCONGEHH", "C"}},
         2024,
         3,
         {{2, "Monte ore giorn. equival.: Campo obbligatorio"}},
         33,
         0},
        {"tipo regolarizzazione senza dettaglio",
         {{"MTDTIPREG", "RS"}},
         2024,
         3,
         {{2,
           "Dettaglio regolarizzazione (Denunce individuali): compilare i campi previsti "
           "all'interno della sezione di dettaglio del tipo regolarizzazione"}},
         -2,
         0},
        {"regolarizzazione con un campo del dettaglio",
         {{"MTDTIPREG", "RS"}, {"MTDATTOIDENT", "123"}},
         2024,
         3,
         {},
         -1,
         -1},
        {"cig senza tipo paga e divisore",
         {},
         2024,
         3,
         {{2,
           "Tipo paga: campo obbligatorio in presenza di CIG/Solidariet\xE0 esposti con il nuovo "
           "sistema (domanda con rilascio del ticket)"},
          {2,
           "Divisore orario contrattuale: campo obbligatorio in presenza di CIG/Solidariet\xE0 "
           "esposti con il nuovo sistema (domanda con rilascio del ticket)"}},
         -3,
         0,
         true},
    };
    auto calendario = std::make_unique<toolbox::AISRecord>();
    calendario->AggiungiCampo("R7EV2COD", 0, 0, 3, 3, 0);
    calendario->Campo("R7EV2COD")->ImpostaValore("CGO");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        auto r = a.mtele();
        completa(*r, c.anno, c.mese);
        for (const auto& [n, v] : c.valori)
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        ucAnagDipendenti s;
        s.ImpostaProprieta("AnnoOpzioni", int32_t{c.anno});
        s.ImpostaProprieta("MeseOpzioni", int32_t{c.mese});
        s.ImpostaProprieta("RecordCalGio", calendario.get());
        a.ospite->nodiSpuntati = c.cig ? std::vector<std::string>{"DatiRetributivi"}
                                       : std::vector<std::string>{};
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), c.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), c.attesi.size());
        for (std::size_t i = 0; i < c.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, c.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, c.attesi[i].second);
        }
        QWidget* atteso = c.input >= 0    ? s.KalInput(c.input)
                          : c.input == -2 ? static_cast<QWidget*>(s.cmdDettaglio())
                          : c.input == -3 ? static_cast<QWidget*>(s.KalCombo(0))
                                          : nullptr;
        EXPECT_EQ(v.ctl(), atteso);
        EXPECT_EQ(v.nTab(), c.pagina);
    }
    // The CIG flag follows the pay-data node: with it unticked nothing is required.
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST(SezioneAnagDipendenti, CampiDeiControlliIncrociati) {
    Ambiente a;
    auto r = a.mtele();
    ucAnagDipendenti s;
    a.ospita(s, *r);
    const std::pair<const char*, QWidget*> casi[] = {{"MTDTIPPAG", s.KalCombo(0)},
                                                     {"MTDDIVORACON", s.KalInput(22)},
                                                     {"MTDTIPAPPR", s.KalInput(24)},
                                                     {"MTDASSMATR", s.KalInput(12)}};
    for (const auto& [macro, controllo] : casi) {
        cValidate v;
        v.Macro(macro);
        v.nTab(macro == std::string("MTDASSMATR") ? 1 : 0);
        s.IUCGest_OnSettaFocusCampoErrato(v);
        EXPECT_EQ(v.ctl(), controllo) << macro;
        EXPECT_TRUE(v.Macro().empty());
        EXPECT_EQ(s.Schede()->currentIndex(), v.nTab());
    }
    // A control already marked keeps its place; nTab -1 leaves the page.
    cValidate v;
    v.SegnaPrimo(s.KalInput(0), -1);
    v.Macro("MTDTIPPAG");
    s.IUCGest_OnSettaFocusCampoErrato(v);
    EXPECT_EQ(v.ctl(), s.KalInput(0));
    EXPECT_EQ(v.Macro(), "MTDTIPPAG");
    EXPECT_EQ(s.Schede()->currentIndex(), 1);
}

TEST(SezioneAnagDipendenti, PeriodiCigPregressaNelDettaglio) {
    Ambiente a;
    testing::PromptScriptato prompt;
    auto r = a.mtele();
    // Rows 1, 2 and 5 of the worker, one of another worker, one of kind "D".
    for (const auto& [tipo, cf, progressivo] :
         {std::tuple{"CC", prova::CF, 1}, {"CC", prova::CF, 2}, {"CC", prova::CF, 5},
          {"CC", prova::CF_ALTRO, 9}, {"DC", prova::CF, 7}}) {
        auto riga = a.teleR(tipo);
        riga->Campo("TRCFDIP")->ImpostaValore(cf);
        riga->Campo("TRDATRET")->ImpostaIntero(0);
        riga->Campo("TRPROREC")->ImpostaIntero(progressivo);
        riga->Campo("TRCMESE")->ImpostaIntero(11);
        a.aggiungi("tele_r", *riga);
    }
    ucAnagDipendenti s;
    s.ImpostaProprieta("ArchivioBrowse", &a.teleRAperto);
    a.ospita(s, *r);
    EXPECT_EQ(s.Righe().lista->RowCount(), 3);
    EXPECT_EQ(s.Righe().lista->item(0, 1)->text(), "Novembre");
    EXPECT_TRUE(s.AltriCampiCompilati(*r));
    EXPECT_EQ(s.fnCercaUltimoRigo(), 6);
    const std::string tmpPrima = valore(*r, "TMPBROWSE");

    // A new row through the dialog: written with progressive 6, the list grows, the flag flips.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        digita(d.KalInput(25), "2023");
        d.Record()->Campo("TRCMESE")->ImpostaIntero(10);
        digita(d.KalInput(6), "1234567890");
        d.Conferma();
    };
    s.Righe().ButtonClick("Nuovo");
    EXPECT_EQ(s.Righe().lista->RowCount(), 4);
    EXPECT_NE(valore(*r, "TMPBROWSE"), tmpPrima);
    EXPECT_EQ(s.fnCercaUltimoRigo(), 7);
    // Cancelled: nothing written, nothing flipped.
    const std::string tmpDopo = valore(*r, "TMPBROWSE");
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) { d.Annulla(); };
    s.Righe().ButtonClick("Nuovo");
    EXPECT_EQ(s.Righe().lista->RowCount(), 4);
    EXPECT_EQ(valore(*r, "TMPBROWSE"), tmpDopo);

    // Delete asks; No keeps the row.
    s.Righe().lista->SelectRow(1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 1);
    s.Righe().ButtonClick("Elimina");
    EXPECT_EQ(s.Righe().lista->RowCount(), 4);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s.Righe().ButtonClick("Elimina");
    EXPECT_EQ(s.Righe().lista->RowCount(), 3);

    // Clearing the worker-month removes his rows only.
    s.IUCGest_OnAzzeraCampi(*r);
    EXPECT_EQ(a.conta("tele_r"), 2);
    s.IUCGest_Refresh();
    EXPECT_EQ(s.Righe().lista->RowCount(), 0);
    EXPECT_FALSE(s.Righe().modifica->isEnabled());
    EXPECT_FALSE(s.Righe().elimina->isEnabled());
    EXPECT_TRUE(prompt.esaurito());
}

// A period of wage supplement before the declared month: the weeks in increasing order, each
// numbered week with its coverage, the year owed; emptying a week's number moves the weeks below
// it up with their coverage and first event.
TEST(SezioneAnagDipendenti, CigPregressaSettimaneInOrdineECompattate) {
    Ambiente a;
    testing::PromptScriptato prompt;
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::string, std::string>> valori;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"10, 12, 11",
         {{"TRPROSET1", "10"}, {"TRPROSET2", "12"}, {"TRPROSET3", "11"}},
         {"2 N. (settimana 3): non pu\xF2 essere minore/uguale di quelli precedenti"}},
        {"10, 10",
         {{"TRPROSET1", "10"}, {"TRPROSET2", "10"}},
         {"2 N. (settimana 2): non pu\xF2 essere minore/uguale di quelli precedenti"}},
        {"10, vuota, 11", {{"TRPROSET1", "10"}, {"TRPROSET3", "11"}}, {}},
        {"settimana senza copertura",
         {{"TRPROSET1", "10"}, {"TRTIPCOP1", ""}},
         {"2 Tipo copertura (settimana 1): campo obbligatorio"}},
        {"senza anno, qualifica1 fuori tabella",
         {{"TRCANNO", ""}, {"TRCINQQUA1", "9"}},
         {"2 Anno: campo obbligatorio", "2 Qualifica1: valore non valido"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.teleR("CC");
        r->ImpostaNumeroArchivio(a.teleRAperto.NumeroArchivio());
        r->Campo("TRDATRET")->ImpostaIntero(0);
        r->Campo("TRPROREC")->ImpostaIntero(1);
        r->Campo("TRCANNO")->ImpostaIntero(2023);
        for (int n = 1; n <= 3; ++n)
            r->Campo("TRTIPCOP" + std::to_string(n))->ImpostaValore("1");
        for (const auto& [campo, valore] : c.valori)
            r->Campo(campo)->ImpostaValore(valore);
        frmDatiCIG_C d;
        d.Record(r.get());
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<std::string> m;
        if (!log.mostrati.empty())
            for (const auto& v : log.mostrati.back())
                m.push_back(std::to_string(v.livello) + " " + v.testo);
        EXPECT_EQ(m, c.attesi);
        if (std::string(c.nome).rfind("senza anno", 0) == 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(25));
        }
    }
    // Weeks 5, 6 and 7 with their coverage and events; the first week's number emptied.
    auto r = a.teleR("CC");
    for (const auto& [campo, valore] : {std::pair{"TRPROSET1", "5"},
                                        {"TRTIPCOP1", "1"},
                                        {"TRCODEVE1_1", "CGO"},
                                        {"TRPROSET2", "6"},
                                        {"TRTIPCOP2", "2"},
                                        {"TRCODEVE2_1", "CGS"},
                                        {"TRPROSET3", "7"},
                                        {"TRTIPCOP3", "1"},
                                        {"TRCODEVE3_1", "SOL"}})
        r->Campo(campo)->ImpostaValore(valore);
    frmDatiCIG_C d;
    d.Record(r.get());
    ui::KalSpread& g = *d.GrigliaSettimane();
    EXPECT_TRUE(g.item(3, 0)->flags() & Qt::ItemIsEnabled);   // week 4 may be numbered
    EXPECT_FALSE(g.item(4, 0)->flags() & Qt::ItemIsEnabled);  // week 5 not yet
    g.item(0, 0)->setText("");
    EXPECT_EQ(r->Campo("TRPROSET1")->Valore(), "6");
    EXPECT_EQ(r->Campo("TRTIPCOP1")->Valore(), "2");
    EXPECT_EQ(r->Campo("TRCODEVE1_1")->Valore(), "CGS");
    EXPECT_EQ(r->Campo("TRPROSET2")->Valore(), "7");
    EXPECT_EQ(r->Campo("TRCODEVE2_1")->Valore(), "SOL");
    EXPECT_TRUE(r->Campo("TRPROSET3")->Vuoto());
    EXPECT_TRUE(r->Campo("TRCODEVE3_1")->Vuoto());
    EXPECT_EQ(g.item(0, 0)->text(), "6");
    for (int riga = 2; riga < frmDatiCIG_C::SETTIMANE; ++riga)
        for (int colonna : {1, 2})
            EXPECT_FALSE(g.item(riga, colonna)->flags() & Qt::ItemIsEnabled) << riga << colonna;
}

// The grids' coverage and event cells are lists: a stored code shows its item's caption, a chosen
// item stores its code (the week's "CGO+CGS" as "COS"); the credit difference's events have no
// "CGO+CGS", so a stored "COS" shows no item there, and choosing an event opens its difference.
TEST(SezioneAnagDipendenti, CigPregressaCopertureEdEventiDaElenco) {
    Ambiente a;
    testing::PromptScriptato prompt;
    auto r = a.teleR("CC");
    for (const auto& [campo, valore] : {std::pair{"TRPROSET1", "5"},
                                        {"TRTIPCOP1", "2"},
                                        {"TRCODEVE1_1", "COS"},
                                        {"TRACCEVE1", "COS"}})
        r->Campo(campo)->ImpostaValore(valore);
    frmDatiCIG_C d;
    d.Record(r.get());
    ui::KalSpread& settimane = *d.GrigliaSettimane();
    ui::KalSpread& accredito = *d.GrigliaAccredito();
    EXPECT_EQ(settimane.item(0, 1)->text(), "2 - Parzialmente retribuita ");
    EXPECT_EQ(settimane.item(0, 2)->text(), "3 - CGO+CGS");
    EXPECT_EQ(accredito.item(0, 0)->text(), "");
    settimane.ScegliVoce(2, 1, 0);
    settimane.ScegliVoce(3, 1, 4);
    EXPECT_EQ(r->Campo("TRTIPCOP1")->Valore(), "1");
    EXPECT_EQ(r->Campo("TRCODEVE1_1")->Valore(), "SOL");
    EXPECT_EQ(settimane.item(0, 1)->text(), "1- Totalmente non retribuita");
    // The second credit row: its event opens its difference; the third item is "CGD".
    EXPECT_FALSE(accredito.item(1, 1)->flags() & Qt::ItemIsEnabled);
    accredito.ScegliVoce(1, 2, 2);
    EXPECT_EQ(r->Campo("TRACCEVE2")->Valore(), "CGD");
    EXPECT_TRUE(accredito.item(1, 1)->flags() & Qt::ItemIsEnabled);
    // A week without a number keeps its cells shut: no choice is taken there.
    settimane.ScegliVoce(2, 3, 1);
    EXPECT_TRUE(r->Campo("TRTIPCOP3")->Vuoto());
}

TEST(SezioneAnagDipendenti, SenzaArchivioNessunaRigaFuoriNumerazione) {
    Ambiente a;
    testing::PromptScriptato prompt;
    auto r = a.mtele();
    ucAnagDipendenti s;  // no browse archive: the toolbar stays off
    a.ospita(s, *r);
    EXPECT_FALSE(s.Righe().nuovo->isEnabled());
    bool aperto = false;
    finestreSezioni().eseguiDialogo = [&aperto](DialogoRiga&) { aperto = true; };
    s.Righe().ButtonClick("Nuovo");
    EXPECT_FALSE(aperto);
    // tele_r gone: the next progressive is 0 after the opener's message, and no dialog opens.
    s.ImpostaProprieta("ArchivioBrowse", &a.teleRAperto);
    s.IUCGest_Refresh();
    a.teleRAperto.Chiudi();
    std::filesystem::remove(a.radice.cartellaDati("/usr/lav/0001") + "/tele_r.dat");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    s.Righe().ButtonClick("Nuovo");
    EXPECT_FALSE(aperto);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(SezioneAnagDipendenti, ModificaSalvataERilettaPerNome) {
    Ambiente a;
    testing::PromptScriptato prompt;
    auto r = a.mtele();
    completa(*r);
    ucAnagDipendenti s;
    s.ImpostaProprieta("AnnoOpzioni", int32_t{2024});
    s.ImpostaProprieta("MeseOpzioni", int32_t{3});
    a.ospita(s, *r);
    digita(s.KalInput(2), "D");
    digita(s.KalInput(6), "4");
    digita(s.KalInput(7), "1");
    digita(s.KalInput(18), "mario.rossi@example.it");
    s.KalCheck(2)->click();
    s.KalCombo(0)->setCurrentIndex(2);
    emit s.KalCombo(0)->activated(2);
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
    a.aggiungi("mtele", *r);
    auto letto = a.mtele();
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 1, 1, 0));
    letto->ImpostaNumeroArchivio(arc.NumeroArchivio());
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(valore(*letto, "MTDQUAL3"), "D");
    EXPECT_EQ(valore(*letto, "MT_TEMPO_DETERMINATO"), "D");  // the byte the file reads
    EXPECT_EQ(valore(*letto, "MTDASSGG"), "4");
    EXPECT_EQ(valore(*letto, "MTDASSTIP"), "1");
    EXPECT_EQ(valore(*letto, "MTDEMAIL"), "mario.rossi@example.it");
    EXPECT_EQ(valore(*letto, "MTREGPOST95"), "S");
    EXPECT_EQ(valore(*letto, "MTDTIPPAG"), "M");
}

TEST(SezioneAnagDipendenti, MostrataAvvisaIlListenerEAiutoDelCampo) {
    Ambiente a;
    auto r = a.mtele();
    cListener l;
    std::vector<std::string> mostrate;
    std::vector<int> argomenti;
    l.onAfterShow = [&](const std::string& n) { mostrate.push_back(n); };
    l.onRefreshHelp = [&](const std::string&, int16_t n, const std::string&) {
        argomenti.push_back(n);
    };
    GuidaHtml guida{"lavmente.chm", 0};
    ucAnagDipendenti s;
    s.Listener(&l);
    s.IUCGest_HtmlHelp(&guida);
    s.KalInput(0)->KalHelp("41");
    a.ospita(s, *r);
    EXPECT_EQ(mostrate, std::vector<std::string>{"ucAnagDipendenti"});
    a.ospite->activateWindow();
    s.KalInput(0)->setFocus();
    QApplication::processEvents();
    s.cmdDettaglio()->setEnabled(true);
    s.cmdDettaglio()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(argomenti, (std::vector<int>{41, 0}));
    s.KalInput(0)->setFocus();
    EXPECT_FALSE(s.KeyUp(112, Qt::NoModifier));
    EXPECT_EQ(guida.argomento, 41);
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// A list presenter that chooses the row of a code, or none.
class ListaScelta : public ui::PresentatoreVistaStatica {
  public:
    ListaScelta() { ui::impostaPresentatoreVistaStatica(this); }
    ~ListaScelta() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>& righe) override {
        titoli.push_back(t);
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].genere == 1 && righe[i].codice == scegli) return static_cast<int>(i);
        return -1;
    }
    std::string scegli;
    std::vector<std::string> titoli;
};

TEST(SezioneAnagDipendenti, ListeDeiCodiciEDettaglioDopoIlTipo) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    ListaScelta lista;
    auto r = a.mtele();
    finestreSezioni().dettaglioRegolarizzazione = [](toolbox::AISRecord&, const std::string&,
                                                     int32_t) { return false; };
    ucAnagDipendenti s;
    a.ospita(s, *r);
    lista.scegli = "1M";
    emit s.KalInput(7)->KalAzione(7, "F5");
    EXPECT_EQ(r->Campo("MTDASSTIP")->Valore(), "1M");
    lista.scegli = "";  // left without a choice: the value stays
    emit s.KalInput(7)->KalAzione(7, "F5");
    EXPECT_EQ(r->Campo("MTDASSTIP")->Valore(), "1M");
    lista.scegli = "1A";
    emit s.KalInput(8)->KalAzione(8, "F5");
    EXPECT_EQ(lista.titoli.back(), "Tipo cessazione");
    EXPECT_EQ(r->Campo("MTDCESSTIP")->Valore(), "1A");
    // A regularisation type typed: leaving it for the first qualification lands on the detail.
    a.ospite->activateWindow();
    s.KalInput(17)->setFocus();
    digita(s.KalInput(17), "RS");
    s.KalInput(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.cmdDettaglio());
    s.KalInput(17)->setFocus();
    s.KalInput(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.KalInput(0)) << "only once";
}

TEST(SezioneAnagDipendenti, ListeDelleTabelleDiInquadramento) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    testing::ListaScriptata lista;
    auto r = a.mtele();
    ucAnagDipendenti s;
    a.ospita(s, *r);
    // The current classification and its change each list the table of their field.
    const struct {
        int input;
        const char* scelta;
        const char* campo;
    } casi[] = {{0, "5", "MTDQUAL1"}, {29, "2", "MTDQUAL1_V"}, {1, "P", "MTDQUAL2"},
                {28, "D", "MTDQUAL3_V"}, {3, "J3", "MTDTIPCON"}, {30, "10", "MTDTIPCON_V"}};
    for (const auto& c : casi) {
        lista.scegli = c.scelta;
        emit s.KalInput(c.input)->KalAzione(c.input, "F5");
        EXPECT_EQ(r->Campo(c.campo)->Valore(), c.scelta) << c.campo;
    }
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// The look-ups of the municipality, the contract, the citizenship and the professional
// qualification: each input lists its own table and takes the code cut from the chosen record.
TEST(SezioneAnagDipendenti, ListeDiComuneContrattoCittadinanzaEQualifica) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    testing::ListaScriptata lista;
    testing::aggiungiRecord("/usr/base/comuni", testing::CostruttoreRecord("comuni")
                                                    .testo("CO_CODICE", "H501")
                                                    .testo("CO_NOME", "ROMA")
                                                    .testo("CO_PROVINCIA", "RM")
                                                    .dati());
    // A contract with a successor keeps its starting period; the national contracts' code is
    // the one listed from December 2021.
    testing::aggiungiRecord("/usr/lav/base/codcontr", testing::CostruttoreRecord("codcontr")
                                                          .testo("CC_TIPO", "A")
                                                          .testo("CC_CODICE", "111")
                                                          .testo("CC_CODICE_UNIEMENS", "C011")
                                                          .dati());
    testing::creaArchivio("ctclacp", "/usr/lav/base/ctclacp");
    testing::aggiungiRecord("/usr/lav/base/ctclacp", testing::CostruttoreRecord("ctclacp")
                                                         .testo("CTCLACP_TR", "C")
                                                         .testo("CTCLACP_COD", "6.2.1.1.1.0")
                                                         .testo("CTCLACP_DES", "Saldatori")
                                                         .dati());
    auto r = a.mtele();
    ucAnagDipendenti s;
    a.ospita(s, *r);
    const struct {
        int anno, mese, input;
        const char* tasto;
        const char* scelta;
        const char* titolo;
        const char* campo;
        const char* atteso;
    } casi[] = {
        {2024, 3, 4, "F5", "ROMA", "Comuni", "MTDCODCOM", "H501"},
        {2024, 3, 5, "F4", "C011", "Codici contratto", "MTDCODCONTR4", "C011"},
        {2021, 11, 5, "F4", "111", "Codici contratto", "MTDCODCONTR4", "111"},
        {2024, 3, 5, "F5", "H011", "Contratti CNEL", "MTDCODCONTR4", "H011"},
        {2024, 3, 16, "F5", "ITALIANA", "Cittadinanza", "MTCITTAD", "000"},
        {2024, 3, 35, "F5", "Saldatori", "Qualifica professionale", "MTDQUAPROIST", "6.2.1.1.1.0"},
    };
    for (const auto& c : casi) {
        r->Campo("MTANNO")->ImpostaIntero(c.anno);
        r->Campo("MTMESE")->ImpostaIntero(c.mese);
        // The list starts from the code the input holds: each case starts from an empty one.
        r->Campo(c.campo)->ImpostaValore("");
        s.KalInput(c.input)->CampoAggiornato();
        lista.scegli = c.scelta;
        emit s.KalInput(c.input)->KalAzione(c.input, c.tasto);
        EXPECT_EQ(lista.titolo, c.titolo) << c.campo << " " << c.tasto;
        EXPECT_EQ(r->Campo(c.campo)->Valore(), c.atteso) << c.campo << " " << c.tasto;
    }
    // From December 2021 the picked contract sets the type of its code.
    EXPECT_EQ(r->Campo("MTDTIPCODCONTR")->Valore(), "02");
    // Left without a choice: the input keeps its code.
    lista.scegli.clear();
    emit s.KalInput(4)->KalAzione(4, "F5");
    EXPECT_EQ(r->Campo("MTDCODCOM")->Valore(), "H501");
}

// A contract without a successor code shows no starting period; one with a successor keeps it.
TEST(FiltroCodiciContratto, PeriodoSoloConIlCodiceSuccessivo) {
    for (const bool conSuccessivo : {false, true}) {
        testing::CostruttoreRecord c("codcontr");
        c.testo("CC_TIPO", "A").testo("CC_CODICE", "011").intero("CC_MESE", 12).intero("CC_ANNO",
                                                                                     2021);
        if (conSuccessivo) c.testo("CC_SOSTITUTO", "012");
        toolbox::AISRecord record(pds::codcontr::tracciato);
        record.ImpostaBuffer(c.dati());
        cFiltraCodContrUni filtro;
        EXPECT_EQ(filtro.OnRecordRead(record), 1);
        EXPECT_EQ(pds::intero(record.Dati(), pds::codcontr::CC_MESE), conSuccessivo ? 12 : 0);
        EXPECT_EQ(pds::intero(record.Dati(), pds::codcontr::CC_ANNO), conSuccessivo ? 2021 : 0);
        EXPECT_EQ(pds::testo(record.Dati(), pds::codcontr::CC_CODICE), "011 ");
    }
}

}  // namespace
}  // namespace kal::desk::editor

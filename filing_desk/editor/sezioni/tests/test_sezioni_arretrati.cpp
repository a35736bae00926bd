// The arrears sections of the worker's month: the tax-collection arrears ("D" rows of tele_s)
// listed with the name of their month, numbered and added through the row dialog, whose month
// follows its year; the pre-1995 funds' arrears ("E") and union contributions ("B") in two lists
// numbered apart, with their dialogs' checks; the result bonuses recovered for 2011 ("L").

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <initializer_list>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_esattoriali.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/sezioni_arretrati.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's special-data record of March 2024.
class ArretratiEsattoriali : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        padre = a.teleP();
    }
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    // A row of that kind and progressive of the worker's (or another's) March 2024, with its
    // values by field name.
    void rigaDelMese(const char* tipo, long progressivo,
                     std::initializer_list<std::pair<const char*, const char*>> valori,
                     const char* cf = prova::CF) {
        auto r = a.vuoto(7);
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", cf},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        for (const auto& [n, v] : valori)
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("tele_s", *r);
    }
    void riga(const char* tipo, long progressivo, const char* anno, const char* mese,
              const char* importo, const char* meseA = "", const char* accessoria = "") {
        rigaDelMese(tipo, progressivo,
                    {{"TSCSANNO", anno},
                     {"TSCSMESE", mese},
                     {"TSCSRETPEN", importo},
                     {"TSCSMESEA", meseA},
                     {"TSCSRETACC", accessoria}});
    }

    // A new row of that kind, year and months bound to the open archive, shown in its dialog;
    // the row lives as long as the test.
    toolbox::AISRecord* rigaAperta(const toolbox::AISArchivio& arc, const char* tipo,
                                   long progressivo, DialogoRiga& dialogo, const char* anno = "",
                                   const char* mese = "", const char* meseA = "") {
        righeAperte.push_back(a.vuoto(7));
        toolbox::AISRecord* r = righeAperte.back().get();
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("TSTR_PER")->ImpostaValore(tipo);
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        r->Campo("TSCSANNO")->ImpostaValore(anno);
        r->Campo("TSCSMESE")->ImpostaValore(mese);
        r->Campo("TSCSMESEA")->ImpostaValore(meseA);
        dialogo.Record(r);
        dialogo.NuovaRiga(true);
        dialogo.show();
        return r;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> padre;
    std::vector<std::unique_ptr<toolbox::AISRecord>> righeAperte;
};

TEST_F(ArretratiEsattoriali, RigheDDelMeseConIlNomeDelMeseEUnaNuovaRiga) {
    riga("DC", 1, "2023", "11", "1850.00");
    riga("DC", 2, "2023", "13", "420.50");  // a month out of the list shows no name
    riga("HC", 3, "", "", "");              // a bilateral agreement of the same worker-month
    riga("DP", 4, "2023", "12", "99.00");   // an arrears row of the previous month's record
    auto s = fnNuovaSezioneEsatt();
    a.ospita(*s, *padre);
    KalListView& lista = *s->Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 2);
    EXPECT_EQ(lista.item(0, 0)->text().toStdString(), "Novembre");
    EXPECT_EQ(lista.item(0, 1)->text().toStdString(), "2023");
    EXPECT_EQ(lista.item(0, 2)->text().toStdString(), "1850.00");
    EXPECT_EQ(lista.item(1, 0)->text().toStdString(), "");
    EXPECT_EQ(s->fnCercaUltimoRigo(), 3) << "numbered among the D rows of the month only";
    const std::string marca = padre->Campo("TMPBROWSE")->Valore();
    // December 2023's arrears, 2,310.40 of pensionable pay.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Arretrati");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "DC");
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 3);
        prova::digita(d.KalInput(62), "2023");
        auto& f = static_cast<frmArretratiEsattoriali&>(d);
        ui::KalCombo& mese = *f.KalCombo(8);
        EXPECT_TRUE(mese.isEnabled());
        mese.setCurrentIndex(mese.CercaValore("12"));
        emit mese.activated(mese.currentIndex());
        prova::digita(d.KalInput(63), "2310.40");
        d.Conferma();
    };
    s->Elenco(0).ButtonClick("Nuovo");
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_EQ(lista.item(2, 0)->text().toStdString(), "Dicembre");
    EXPECT_EQ(lista.item(2, 2)->text().toStdString(), "2310.40");
    EXPECT_NE(padre->Campo("TMPBROWSE")->Valore(), marca) << "the worker-month is changed";
    EXPECT_EQ(a.conta("tele_s"), 5);
    // The stored row read back by its names.
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_s", 1, 1, 0));
    auto letta = a.vuoto(7);
    letta->ImpostaNumeroArchivio(arc.NumeroArchivio());
    for (const auto& [n, v] : {std::pair{"TSTR_PER", "DC"},
                               {"TSANNO", "2024"},
                               {"TSMESE", "3"},
                               {"TSMATRINPS", prova::POSIZIONE},
                               {"TSCFDIP", prova::CF},
                               {"TSNUMELE", "1"},
                               {"TSDATRET", "1"},
                               {"TSPROREC", "3"}})
        letta->Campo(n)->ImpostaValore(v);
    ASSERT_EQ(letta->Refresh(), 0);
    EXPECT_EQ(letta->Campo("TSCSANNO")->Intero(), 2023);
    EXPECT_EQ(letta->Campo("TSCSMESE")->Intero(), 12);
    EXPECT_EQ(letta->Campo("TSCSRETPEN")->Decimale().testo(2), "2310.40");
}

TEST_F(ArretratiEsattoriali, IlMeseSegueLAnnoEIControlliDellaRiga) {
    toolbox::AISArchivio teleS;
    ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    struct Caso {
        const char* descrizione;
        const char* anno;
        const char* mese;
        const char* atteso;  // the one fault, empty for none
        bool fuocoSulMese;
    };
    const Caso casi[] = {
        {"anno vuoto: il mese e' svuotato", "", "5", "Anno: campo obbligatorio", false},
        {"anno senza mese", "2023", "", "Mese: campo obbligatorio", true},
        {"anno e mese", "2023", "5", "", false},
    };
    int progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        frmArretratiEsattoriali d;
        auto r = rigaAperta(teleS, "DC", ++progressivo, d, k.anno, k.mese);
        EXPECT_EQ(d.KalCombo(8)->isEnabled(), *k.anno != '\0');
        if (*k.anno == '\0') {
            EXPECT_TRUE(r->Campo("TSCSMESE")->Vuoto());
        }
        prova::digita(d.KalInput(63), "640.00");
        const auto difetti = prova::confermaConLog(d);
        if (*k.atteso == '\0') {
            EXPECT_TRUE(difetti.empty());
            EXPECT_TRUE(d.Changed());
            r->Delete();
            continue;
        }
        EXPECT_EQ(difetti, (std::vector<std::pair<int, std::string>>{{2, k.atteso}}));
        EXPECT_FALSE(d.Changed());
        EXPECT_EQ(d.focusWidget(), k.fuocoSulMese ? static_cast<QWidget*>(d.KalCombo(8))
                                                  : static_cast<QWidget*>(d.KalInput(62)));
        // "Annulla" gives the row back as it came, the month the year's rule emptied too.
        d.Annulla();
        EXPECT_EQ(r->Campo("TSCSMESE")->Intero(), std::atoi(k.mese));
    }
    // Emptying the year of an open row empties and shuts the month.
    auto r = a.vuoto(7);
    r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
    r->Campo("TSCSANNO")->ImpostaValore("2023");
    r->Campo("TSCSMESE")->ImpostaValore("7");
    frmArretratiEsattoriali d;
    d.Record(r.get());
    d.show();
    ASSERT_TRUE(d.KalCombo(8)->isEnabled());
    prova::digita(d.KalInput(62), "");
    EXPECT_FALSE(d.KalCombo(8)->isEnabled());
    EXPECT_TRUE(r->Campo("TSCSMESE")->Vuoto());
    EXPECT_EQ(d.KalCombo(8)->currentIndex(), -1);
}

TEST_F(ArretratiEsattoriali, FondiAnte95DueElenchiNumeratiAParte) {
    auto s = fnNuovaSezioneAnte95();
    a.ospita(*s, *padre);
    ASSERT_EQ(s->NumeroElenchi(), 2);
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 0);
    EXPECT_FALSE(s->AltriCampiCompilati(*padre));
    s->IUCGest_TerminaUSC();
    // March to December 2023: 12,400.00 of pensionable and 860.00 of additional pay.
    riga("EC", 1, "2023", "3", "12400.00", "12", "860.00");
    riga("EC", 2, "2023", "1", "300.00");
    riga("DC", 3, "2023", "5", "99.00");  // a tax-collection arrears row
    auto f = fnNuovaSezioneAnte95();
    a.ospita(*f, *padre);
    KalListView& arretrati = *f->Elenco(0).lista;
    ASSERT_EQ(arretrati.RowCount(), 2);
    EXPECT_EQ(arretrati.item(0, 1)->text().toStdString(), "Marzo");
    EXPECT_EQ(arretrati.item(0, 2)->text().toStdString(), "Dicembre");
    EXPECT_EQ(arretrati.item(0, 3)->text().toStdString(), "12400.00");
    EXPECT_EQ(arretrati.item(0, 4)->text().toStdString(), "860.00");
    EXPECT_EQ(arretrati.item(1, 2)->text().toStdString(), "") << "no last month";
    EXPECT_TRUE(f->AltriCampiCompilati(*padre));
    EXPECT_EQ(f->fnCercaUltimoRigo(0), 3);
    EXPECT_EQ(f->fnCercaUltimoRigo(1), 1) << "the union rows are numbered apart";
    // A union contribution of the funds' year through the second list: 2,150.00 in 2023.
    const std::string marca = padre->Campo("TMPBROWSE")->Valore();
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Contribuzione sindacalisti");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "BC");
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 1);
        prova::digita(d.KalInput(0), "2023");
        prova::digita(d.KalInput(3), "2150.00");
        d.Conferma();
    };
    f->Elenco(1).ButtonClick("Nuovo");
    ASSERT_EQ(f->Elenco(1).lista->RowCount(), 1);
    EXPECT_EQ(f->Elenco(1).lista->item(0, 1)->text().toStdString(), "2150.00");
    EXPECT_NE(padre->Campo("TMPBROWSE")->Valore(), marca);
    // Clearing the worker's data removes his "E" and "B" rows and leaves the "D" row.
    f->IUCGest_OnAzzeraCampi(*padre);
    EXPECT_EQ(a.conta("tele_s"), 1);
}

TEST_F(ArretratiEsattoriali, FondiAnte95ControlliDelleRighe) {
    toolbox::AISArchivio teleS;
    ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    struct Caso {
        const char* descrizione;
        const char* anno;
        const char* da;
        const char* a;
        std::vector<std::pair<int, std::string>> attesi;
        int fuoco;  // 0 the year, 8 the first month, 1 the last month, -1 none
    };
    const Caso casi[] = {
        {"anno vuoto", "", "3", "12", {{2, "Anno: campo obbligatorio"}}, 0},
        {"da maggio a marzo", "2023", "5", "3", {{2, "A mese: valore non valido"}}, 1},
        {"senza mesi", "2023", "", "", {{1, "Da mese: campo obbligatorio"}}, -1},
        {"senza ultimo mese", "2023", "3", "", {{1, "A mese: campo obbligatorio"}}, -1},
        {"completa", "2023", "3", "12", {}, -1},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        frmArretratiFondiAnte95 d;
        auto r = rigaAperta(teleS, "EC", ++progressivo, d, k.anno, k.da, k.a);
        EXPECT_EQ(d.KalCombo(0)->isEnabled(), *k.da != '\0');
        prova::digita(d.KalInput(1), "12400.00");
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        const bool bloccante = !k.attesi.empty() && k.attesi[0].first == 2;
        EXPECT_EQ(d.Changed(), !bloccante);
        if (bloccante) {
            QWidget* atteso = k.fuoco == 0   ? static_cast<QWidget*>(d.KalInput(0))
                              : k.fuoco == 1 ? static_cast<QWidget*>(d.KalCombo(0))
                                             : static_cast<QWidget*>(d.KalCombo(8));
            EXPECT_EQ(d.focusWidget(), atteso);
        } else {
            r->Delete();
        }
    }
    // A last month with no first one is emptied, and the list of it shut, as the row loads.
    auto r = a.vuoto(7);
    r->Campo("TSCSANNO")->ImpostaValore("2023");
    r->Campo("TSCSMESEA")->ImpostaValore("12");
    frmArretratiFondiAnte95 d;
    d.Record(r.get());
    EXPECT_TRUE(r->Campo("TSCSMESEA")->Vuoto());
    EXPECT_FALSE(d.KalCombo(0)->isEnabled());
    d.Annulla();
    EXPECT_EQ(r->Campo("TSCSMESEA")->Intero(), 12) << "Annulla gives the row back as it came";
    // The union row asks for its year only.
    frmSindacalistiFondiAnte95 sindacale;
    rigaAperta(teleS, "BC", 1, sindacale);
    prova::digita(sindacale.KalInput(3), "2150.00");
    EXPECT_EQ(prova::confermaConLog(sindacale),
              (std::vector<std::pair<int, std::string>>{{2, "Anno: campo obbligatorio"}}));
    EXPECT_EQ(sindacale.focusWidget(), sindacale.KalInput(0));
    EXPECT_FALSE(sindacale.Changed());
}

TEST_F(ArretratiEsattoriali, FondiAnte95CampiDelMeseSuiByteDelCalcolo) {
    // The monthly computation posted the payslip's fund items of March 2024: FA95RP 2,450.00,
    // FA95TR 204.17 (2,450.00 / 12), FA95RA 310.00, FA95RT 2,600.00 and 2 unpaid days (FA95GR).
    for (const auto& [n, v] : {std::pair{"TP_IMPORTO_FA95RP", "2450.00"},
                               {"TP_IMPORTO_FA95TR", "204.17"},
                               {"TP_IMPORTO_FA95RA", "310.00"},
                               {"TP_IMPORTO_FA95RT", "2600.00"},
                               {"TP_GIORNI_FA95", "2"}})
        ASSERT_TRUE(padre->Campo(n)->ImpostaValore(v)) << n;
    auto s = fnNuovaSezioneAnte95();
    a.ospita(*s, *padre);
    struct Caso {
        int input;
        const char* campo;
        const char* atteso;
    };
    for (const Caso& k : {Caso{0, "TP95TRED", "204.17000"}, Caso{1, "TP95RETACC", "310.00000"},
                          Caso{2, "TP95RETTEO_L223", "2600.00000"},
                          Caso{3, "TP95RETPEN", "2450.00000"}, Caso{4, "TP95GGNORET", "2"}}) {
        SCOPED_TRACE(k.campo);
        EXPECT_EQ(s->KalInput(k.input)->KalMacro(), k.campo);
        EXPECT_EQ(padre->Campo(k.campo)->Valore(), k.atteso);
    }
    // The pension data only the editor enters: travelling staff up to June 2023, the last twelve
    // months from April 2023 to March 2024.
    for (const auto& [i, v] : {std::pair{5, "150.00"},
                               {6, "2023"},
                               {7, "01/04/2023"},
                               {8, "31/03/2024"},
                               {9, "29400.00"},
                               {10, "3720.00"}})
        prova::digita(s->KalInput(i), v);
    padre->Campo("TP95PERVIAME")->ImpostaValore("6");
    EXPECT_EQ(padre->Campo("TP95INCR_L336")->Decimale().testo(2), "150.00");
    EXPECT_EQ(padre->Campo("TP95PERVIAAN")->Intero(), 2023);
    EXPECT_EQ(padre->Campo("TP95ULTDAL")->Intero(), core::numeroGiorno(2023, 4, 1));
    EXPECT_EQ(padre->Campo("TP95ULTAL")->Intero(), core::numeroGiorno(2024, 3, 31));
    EXPECT_EQ(padre->Campo("TP95ULTRETPEN")->Decimale().testo(2), "29400.00");
    EXPECT_EQ(padre->Campo("TP95ULTRETACC")->Decimale().testo(2), "3720.00");
    // No field has a rule.
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
}

// The result bonuses recovered for 2011: "L" rows of Mario Rossi's March 2024, each a month with
// its company and territorial amounts.
class SezionePremiRis : public ArretratiEsattoriali {
  protected:
    void recupero(const char* tipo, long progressivo, const char* mese, const char* aziendale,
                  const char* territoriale, const char* cf = prova::CF) {
        rigaDelMese(tipo, progressivo,
                    {{"TSRPMESE", mese}, {"TSRPIMPAZI", aziendale}, {"TSRPIMPTER", territoriale}},
                    cf);
    }
};

TEST_F(SezionePremiRis, SenzaRecuperiSoloNuovo) {
    auto s = fnNuovaSezionePremiRis();
    EXPECT_TRUE(s->ImpostaProprieta("RecordMTele", padre.get())) << "the editor hands it over";
    a.ospita(*s, *padre);
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 0);
    EXPECT_TRUE(s->Elenco(0).nuovo->isEnabled());
    EXPECT_FALSE(s->Elenco(0).modifica->isEnabled());
    EXPECT_FALSE(s->Elenco(0).elimina->isEnabled());
    EXPECT_FALSE(s->AltriCampiCompilati(*padre));
    EXPECT_EQ(s->fnCercaUltimoRigo(), 1);
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
}

TEST_F(SezionePremiRis, RecuperiDelMeseNumeratiDopoIlPiuAltoEAzzerati) {
    recupero("LC", 1, "3", "1200.00", "300.00");
    recupero("LC", 2, "13", "80.00", "");   // a month out of the list shows no name
    recupero("LC", 5, "12", "450.50", "0");
    recupero("LP", 7, "1", "99.00", "");    // the previous month's record
    recupero("LC", 9, "2", "10.00", "", prova::CF_ALTRO);  // another worker
    recupero("DC", 8, "", "", "");          // an arrears row of the same worker-month
    auto s = fnNuovaSezionePremiRis();
    a.ospita(*s, *padre);
    KalListView& lista = *s->Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_EQ(lista.item(0, 0)->text().toStdString(), "Marzo");
    EXPECT_EQ(lista.item(0, 1)->text().toStdString(), "1200.00");
    EXPECT_EQ(lista.item(0, 2)->text().toStdString(), "300.00");
    EXPECT_EQ(lista.item(1, 0)->text().toStdString(), "");
    EXPECT_EQ(lista.item(2, 0)->text().toStdString(), "Dicembre");
    EXPECT_TRUE(s->AltriCampiCompilati(*padre));
    EXPECT_EQ(s->fnCercaUltimoRigo(), 6) << "after 1, 2 and 5; the gaps are not reused";
    const std::string marca = padre->Campo("TMPBROWSE")->Valore();
    // April's recovery: 350.00 of company bonus, 120.00 territorial.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Recupero premi 2011");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "LC");
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 6);
        ui::KalCombo& mese = *static_cast<frmInsModRecPremi2011&>(d).KalCombo(0);
        mese.setCurrentIndex(mese.CercaValore("4"));
        emit mese.activated(mese.currentIndex());
        prova::digita(d.KalInput(1), "350.00");
        prova::digita(d.KalInput(2), "120.00");
        d.Conferma();
    };
    s->Elenco(0).ButtonClick("Nuovo");
    ASSERT_EQ(lista.RowCount(), 4);
    EXPECT_EQ(lista.item(3, 0)->text().toStdString(), "Aprile");
    EXPECT_EQ(lista.item(3, 1)->text().toStdString(), "350.00");
    EXPECT_NE(padre->Campo("TMPBROWSE")->Valore(), marca) << "the worker-month is changed";
    EXPECT_EQ(a.conta("tele_s"), 7);
    // Clearing the section removes the worker-month's four recoveries and nothing else.
    s->IUCGest_OnAzzeraCampi(*padre);
    EXPECT_EQ(a.conta("tele_s"), 3);
    s->IUCGest_Refresh();
    EXPECT_FALSE(s->AltriCampiCompilati(*padre));
}

// The month's result bonuses on Mario Rossi's special-data record: the company and territorial
// bonuses and the bonus's taxable base typed in place, the negative adjustment withheld in a
// frame of its own, and the bonus contribution shown only, taken from the worker's
// reconciliation lines of mapping 151 (Ctrl+F1 or "..."), with the balancing recomputed. The
// section asks nothing of the amounts.
TEST_F(SezionePremiRis, PremiDelMeseEContributoDalleRigheDiQuadratura) {
    padre->Campo("TPPREMIRISAZI")->ImpostaValore("1500.00");
    padre->Campo("TPPRERISCONTR")->ImpostaValore("145.35");
    auto s = fnNuovaSezionePremiRis();
    EXPECT_TRUE(s->ImpostaProprieta("RecordMTele", padre.get()));
    a.ospita(*s, *padre);
    struct Campo {
        int input;
        const char* campo;
        const char* riquadro;
        const char* importo;
    };
    const Campo campi[] = {{3, "TPPREMIRISAZI", "Premi di risultato", "1800.00"},
                           {0, "TPPREMIRISTER", "Premi di risultato", "250.00"},
                           {4, "TPPRERISIMPO", "Premi di risultato", "2050.00"},
                           {1, "TPPRERISAZINEG", "Conguaglio negativo trattenuto", "120.00"},
                           {2, "TPPRERISTERNEG", "Conguaglio negativo trattenuto", "30.00"}};
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.campo);
        ui::KalInput* in = s->KalInput(c.input);
        ASSERT_NE(in, nullptr);
        EXPECT_TRUE(in->isEnabled());
        EXPECT_EQ(in->parentWidget()->property("title").toString().toStdString(), c.riquadro);
        prova::digita(in, c.importo);
        EXPECT_EQ(padre->Campo(c.campo)->Decimale(), *core::Dec::daTesto(c.importo));
    }
    EXPECT_FALSE(s->KalDisplay(0)->text().isEmpty()) << "the contribution shown";
    // The reconciliation lines now total 160.65.
    int aperture = 0;
    finestreSezioni().dettaglioMappatura = [&](const DettaglioMappatura& d, std::string& totale) {
        ++aperture;
        EXPECT_EQ(d.codiceMappatura, 151);
        EXPECT_EQ(d.anno, 2024);
        EXPECT_EQ(d.mese, 3);
        EXPECT_EQ(d.codiceFiscale, prova::CF);
        EXPECT_EQ(d.recordMTele, padre.get());
        totale.assign(7, '\0');
        core::Dec::daTesto("160.65")->salva(totale.data(), 7);
        return true;
    };
    s->KeyUp(112, Qt::ControlModifier);
    finestreSezioni().dettaglioMappatura = {};
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(padre->Campo("TPPRERISCONTR")->Decimale(), *core::Dec::daTesto("160.65"));
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_EQ(v.Log().messaggi().size(), 0u);
}

}  // namespace
}  // namespace kal::desk::editor

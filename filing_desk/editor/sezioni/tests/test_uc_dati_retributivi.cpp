// The pay-data sections of the month and of the month before: the weeks and their event codes,
// the credit rows, the days or hours contributed, the layout of sport and entertainment workers,
// the checks with their messages and targets, and the record written and read back.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_settimana_domicilio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/maschere_prova.hpp"
#include "testing/record_oggetto_prova.hpp"

namespace kal::desk::editor {
namespace {

using testing::digita;
using testing::valore;

// The user's entry in a grid cell (column, row from 1).
void scrivi(ui::KalSpread* g, int colonna, int riga, const std::string& testo) {
    g->item(riga - 1, colonna - 1)->setText(QString::fromStdString(testo));
}

class SezioniRetributive : public ::testing::Test {
  protected:
    void SetUp() override {
        ImpostaTitoloApplicazione("Denunce mensili");
        routine.fnTipoLavoratoreSportSpettacoloW32 = [](const char*) -> int32_t {
            return sportivo ? 1 : 0;
        };
        impostaRoutineEditor(&routine);
        sportivo = false;
        mtele = a.mtele();
        rtele = a.teleR();
        telr2 = a.vuoto(34);
        calendario = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*calendario);
        sbAzzeraCalendarioGiornaliero(*calendario, 3, 2024);
        testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
        prova::tabella("/usr/lav/base/tipol", {{0, 0, 1}, {1, 0, 3}},
                       {prova::riga(1024, {{0, "L"}, {1, "0  "}}),
                        prova::riga(1024, {{0, "L"}, {1, "SC "}})});
    }
    void TearDown() override { impostaRoutineEditor(nullptr); }

    void ospita(SezioneLavoratore& s, toolbox::AISRecord& r, int32_t imVar = 1) {
        s.ImpostaProprieta("RecordMTele", mtele.get());
        s.ImpostaProprieta("RecordCalGio", calendario.get());
        s.ImpostaProprieta("RecordTelR2", telr2.get());
        a.ospita(s, r, imVar);
    }

    static inline bool sportivo = false;
    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele, rtele, telr2, calendario;
};

TEST_F(SezioniRetributive, CodiciDellaSettimanaSenzaBuchi) {
    rtele->Campo("TRPROSET2")->ImpostaIntero(10);
    rtele->Campo("TRTIPCOP2")->ImpostaValore("2");
    const char* codici[] = {"MAL", "MAL", "MAL", "CGO", "CGO", "DON", "MA1", "MA2", "MA3", "ACT"};
    for (int n = 1; n <= 10; ++n)
        rtele->Campo("TRCODEVE2_" + std::to_string(n))->ImpostaValore(codici[n - 1]);
    ucDatiRetributivi s;
    ospita(s, *rtele);
    ui::KalSpread* g = s.KalSpread(1);
    EXPECT_TRUE(s.CellaAbilitata(1, 2, 11)) << "the first free row is open";
    EXPECT_FALSE(s.CellaAbilitata(1, 2, 12));
    // Emptying code 7 moves codes 8 to 10 up and leaves row 10 the next free row.
    scrivi(g, 2, 7, "");
    EXPECT_EQ(valore(*rtele, "TRCODEVE2_7"), "MA2");
    EXPECT_EQ(valore(*rtele, "TRCODEVE2_8"), "MA3");
    EXPECT_EQ(valore(*rtele, "TRCODEVE2_9"), "ACT");
    EXPECT_EQ(valore(*rtele, "TRCODEVE2_10"), "");
    EXPECT_EQ(g->item(6, 1)->text().toStdString(), "MA2") << "the grid shows the moved codes";
    for (int r = 1; r <= 10; ++r)
        EXPECT_TRUE(s.CellaAbilitata(1, 2, r)) << r;
    for (int r = 11; r <= 19; ++r)
        EXPECT_FALSE(s.CellaAbilitata(1, 2, r)) << r;
    // A code in the first free row opens the row after it, and only that one.
    scrivi(g, 2, 10, "SOL");
    EXPECT_TRUE(s.CellaAbilitata(1, 2, 11));
    EXPECT_FALSE(s.CellaAbilitata(1, 2, 12));
    EXPECT_EQ(g->item(0, 0)->text().toStdString(), "1") << "the rows are numbered";
}

TEST_F(SezioniRetributive, UltimoCodiceDiUnaSettimanaPiena) {
    rtele->Campo("TRPROSET1")->ImpostaIntero(9);
    rtele->Campo("TRTIPCOP1")->ImpostaValore("1");
    for (int n = 1; n <= 19; ++n)
        rtele->Campo("TRCODEVE1_" + std::to_string(n))->ImpostaValore(n % 2 ? "MAL" : "CGO");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    scrivi(s.KalSpread(0), 2, 19, "");
    EXPECT_EQ(valore(*rtele, "TRCODEVE1_19"), "");
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(valore(*rtele, "TRCODEVE1_" + std::to_string(n)), n % 2 ? "MAL" : "CGO");
}

TEST_F(SezioniRetributive, SettimanaSenzaProgressivoSiSvuotaESiChiude) {
    rtele->Campo("TRPROSET3")->ImpostaIntero(11);
    rtele->Campo("TRTIPCOP3")->ImpostaValore("2");
    rtele->Campo("TRCODEVE3_1")->ImpostaValore("MAL");
    rtele->Campo("TRCODEVE3_2")->ImpostaValore("MAL");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    s.Schede()->setCurrentIndex(1);
    EXPECT_TRUE(s.KalInput(6)->isEnabled());
    digita(s.KalInput(5), "");
    EXPECT_EQ(valore(*rtele, "TRTIPCOP3"), "");
    EXPECT_EQ(valore(*rtele, "TRCODEVE3_1"), "");
    EXPECT_EQ(valore(*rtele, "TRCODEVE3_2"), "");
    EXPECT_FALSE(s.KalInput(6)->isEnabled());
    EXPECT_FALSE(s.KalSpread(2)->isEnabled());
    EXPECT_EQ(s.KalSpread(2)->item(0, 1)->text().toStdString(), "");
    // A progressive again opens the coverage and row 1 only.
    digita(s.KalInput(5), "11");
    EXPECT_TRUE(s.KalInput(6)->isEnabled());
    EXPECT_TRUE(s.CellaAbilitata(2, 2, 1));
    EXPECT_FALSE(s.CellaAbilitata(2, 2, 2));
}

TEST_F(SezioniRetributive, RigheDiAccreditoSenzaBuchi) {
    const char* eventi[] = {"MAL", "MA1", "CGO", "DON", "MB1", "CGS", "MA2", "ACT"};
    for (int n = 1; n <= 8; ++n) {
        rtele->Campo("TRACCEVE" + std::to_string(n))->ImpostaValore(eventi[n - 1]);
        rtele->Campo("TRACCDIF" + std::to_string(n))->ImpostaIntero(10 * n);
        rtele->Campo("TRACCSET" + std::to_string(n))->ImpostaIntero(9 + n);
    }
    ucDatiRetributivi s;
    ospita(s, *rtele);
    ui::KalSpread* g = s.KalSpread(SezioneDatiRetributivi::GRIGLIA_ACCREDITO);
    EXPECT_TRUE(s.CellaAbilitata(6, 1, 9));
    EXPECT_FALSE(s.CellaAbilitata(6, 2, 9)) << "no difference without an event";
    EXPECT_FALSE(s.CellaAbilitata(6, 1, 10));
    // A change of the difference alone moves nothing.
    scrivi(g, 2, 5, "75");
    EXPECT_EQ(rtele->Campo("TRACCDIF5")->Intero(), 75);
    EXPECT_EQ(valore(*rtele, "TRACCEVE6"), "CGS");
    // Emptying the event of row 5 moves rows 6 to 8 up with their difference and week.
    scrivi(g, 1, 5, "");
    EXPECT_EQ(valore(*rtele, "TRACCEVE5"), "CGS");
    EXPECT_EQ(rtele->Campo("TRACCDIF5")->Intero(), 60);
    EXPECT_EQ(rtele->Campo("TRACCSET5")->Intero(), 15);
    EXPECT_EQ(valore(*rtele, "TRACCEVE7"), "ACT");
    EXPECT_EQ(valore(*rtele, "TRACCEVE8"), "");
    EXPECT_TRUE(rtele->Campo("TRACCDIF8")->Vuoto());
    EXPECT_TRUE(rtele->Campo("TRACCSET8")->Vuoto());
    EXPECT_FALSE(s.CellaAbilitata(6, 1, 9));
}

TEST_F(SezioniRetributive, GiorniEOreContribuiteNonInsieme) {
    rtele->Campo("TRRGIOCON")->ImpostaIntero(22);
    rtele->Campo("TRRORECON")->ImpostaIntero(17600);
    ucDatiRetributivi s;
    ospita(s, *rtele);
    EXPECT_TRUE(rtele->Campo("TRRORECON")->Vuoto()) << "the days stay";
    EXPECT_EQ(rtele->Campo("TRRGIOCON")->Intero(), 22);
    EXPECT_FALSE(s.KalInput(21)->isEnabled());
    digita(s.KalInput(20), "");
    EXPECT_TRUE(s.KalInput(21)->isEnabled());
    digita(s.KalInput(21), "16000");
    EXPECT_FALSE(s.KalInput(20)->isEnabled());
}

TEST_F(SezioniRetributive, ContributoTotaleNellaQuadratura) {
    ucDatiRetributivi s;
    ospita(s, *rtele);
    digita(s.KalInput(18), "350.25");
    ASSERT_EQ(a.ospite->poste.size(), 1u);
    EXPECT_EQ(a.ospite->poste[0].coppia, "TRRCONTR|TRRCONTR");
    EXPECT_EQ(rtele->Campo("TR_CONTRIBUTO")->Decimale(), rtele->Campo("TRRCONTR")->Decimale());
    EXPECT_FALSE(rtele->Campo("TRRCONTR")->Vuoto());
}

// "Dettaglio DESU" from July 2022 on; a click opens the South decontribution detail on the
// section's records and services.
TEST_F(SezioniRetributive, DettaglioDesuDaLuglio2022) {
    struct Caso {
        int mese, anno;
        bool visibile;
    };
    for (const Caso& c : {Caso{6, 2022, false}, Caso{7, 2022, true}, Caso{3, 2024, true}}) {
        auto r = a.teleR();
        r->Campo("TRMESE")->ImpostaIntero(c.mese);
        r->Campo("TRANNO")->ImpostaIntero(c.anno);
        ucDatiRetributivi s;
        ospita(s, *r);
        EXPECT_EQ(!s.cmdDettaglioACAS()->isHidden(), c.visibile) << c.mese << "/" << c.anno;
        EXPECT_EQ(!s.cmdDettaglioACAS()->testAttribute(Qt::WA_ForceDisabled), c.visibile)
            << c.mese << "/" << c.anno;
    }
    ucDatiRetributivi s;
    rtele->Campo("TRRPERCIVS")->ImpostaDecimale(core::Dec::daTesto("33").value());
    ospita(s, *rtele);
    bool aperto = false;
    impostaEsecuzioneDialoghiEsoneri([&](QDialog& q) {
        auto* d = dynamic_cast<frmDecontribSud_Dettaglio*>(&q);
        ASSERT_NE(d, nullptr);
        aperto = true;
        EXPECT_EQ(d->Pds(), &a.pds);
        d->Prepara();
        EXPECT_TRUE(d->windowTitle().endsWith(" DESU"));
        EXPECT_EQ(d->Display("TRRPERCIVS")->text().toStdString(), "33.0000");
    });
    s.Schede()->setCurrentIndex(3);
    ASSERT_TRUE(s.cmdDettaglioACAS()->isEnabled());
    s.cmdDettaglioACAS()->click();
    impostaEsecuzioneDialoghiEsoneri(nullptr);
    EXPECT_TRUE(aperto);
}

TEST_F(SezioniRetributive, LavoratoreDelloSpettacoloContaIGiorni) {
    sportivo = true;
    mtele->Campo("MTLAVSPORSPET")->ImpostaValore("C");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    auto* a6 = s.KalSpread(SezioneDatiRetributivi::GRIGLIA_ACCREDITO);
    EXPECT_FALSE(s.SchedaSettimaneVisibile());
    EXPECT_FALSE(s.Schede()->isTabVisible(1));
    EXPECT_EQ(a6->horizontalHeaderItem(2)->text().toStdString(), "Giorni");
    EXPECT_EQ(a6->FieldFromCoords(3, 1)->KalControlProperty("KalLenL"), "4");
    EXPECT_TRUE(s.fraTab(2)->isAncestorOf(s.fraAccredito()));
    EXPECT_FALSE(s.KalInput(24)->testAttribute(Qt::WA_ForceDisabled))
        << "the former-ENPALS collaborator's contribution";
    // Back to an ordinary worker at the next refresh; a refresh without a change moves nothing.
    sportivo = false;
    mtele->Campo("MTLAVSPORSPET")->ImpostaValore("");
    s.IUCGest_Refresh();
    EXPECT_TRUE(s.SchedaSettimaneVisibile());
    EXPECT_TRUE(s.Schede()->isTabVisible(1));
    EXPECT_EQ(a6->horizontalHeaderItem(2)->text().toStdString(), "Sett.");
    EXPECT_EQ(a6->FieldFromCoords(3, 1)->KalControlProperty("KalLenL"), "3");
    EXPECT_TRUE(s.fraTab(1)->isAncestorOf(s.fraAccredito()));
    EXPECT_TRUE(s.KalInput(24)->testAttribute(Qt::WA_ForceDisabled));
    s.IUCGest_Refresh();
    EXPECT_TRUE(s.fraTab(1)->isAncestorOf(s.fraAccredito()));
}

// One fault a case: the record's change, the message, its level, the target and its tab.
struct CasoControllo {
    const char* nome;
    bool meseCorrente;
    std::function<void(toolbox::AISRecord&, toolbox::AISRecord&)> prepara;
    const char* messaggio;  // null: no fault
    int livello;
    int indiceInput;   // -1: a grid
    int indiceGriglia; // -1: an input
    const char* macro;
    int tab;
};

TEST_F(SezioniRetributive, ControlliDeiDueMesi) {
    const std::string cor = "Denunce individuali - Dati retributivi";
    const std::string pre = "Denunce individuali - Mese precedente - Dati retributivi";
    const char* ORE =
        "Ore lavorabili: campo obbligatorio in presenza di CIG/Solidariet\xE0 esposti con il nuovo "
        "sistema (domanda con rilascio del ticket)";
    auto nessuno = [](toolbox::AISRecord&, toolbox::AISRecord&) {};
    auto corEvento2 = [](toolbox::AISRecord&, toolbox::AISRecord& cal) {
        cal.Campo("R12EV2COD")->ImpostaValore("COR");
    };
    const std::string m1 = "Tipo lavoratore (" + cor + "): campo obbligatorio";
    const std::string m2 = "Tipo lavoratore (" + pre + "): valore non valido";
    const std::string m3 = "Progressivo (" + cor +
                           ")(settimana 3): non pu\xF2 essere minore/uguale di quelli precedenti";
    const std::string m4 = "Evento (" + cor + ")(settimana 2, riga 4): valore non valido";
    const std::string m5 = "Copertura (" + cor + ")(settimana 1): campo obbligatorio";
    const std::string m6 = "Copertura (" + pre + ")(settimana 1): codice inesistente";
    const std::string m7 = "Evento (" + cor + ")(accredito riga 2): valore non valido";
    const std::vector<CasoControllo> casi = {
        {"tipo mancante", true, [](auto& r, auto&) { r.Campo("TRRTIPLAV")->Svuota(); },
         m1.c_str(), 1, 0, -1, "", 0},
        {"tipo mancante, mese precedente", false,
         [](auto& r, auto&) { r.Campo("TRRTIPLAV")->Svuota(); }, nullptr, 0, 0, -1, "", 0},
        {"tipo inesistente, mese precedente", false,
         [](auto& r, auto&) { r.Campo("TRRTIPLAV")->ImpostaValore("ZZ"); }, m2.c_str(), 2, 0, -1,
         "", 0},
        {"ore senza CIG", true, nessuno, nullptr, 0, 0, -1, "", 0},
        {"ore con COR", true, corEvento2, ORE, 2, 22, -1, "", 0},
        {"ore con COR, agosto 2011", false,
         [&](auto& r, auto& c) {
             corEvento2(r, c);
             r.Campo("TRMP_MESE")->ImpostaIntero(8);
             r.Campo("TRMP_ANNO")->ImpostaIntero(2011);
         },
         nullptr, 0, 0, -1, "", 0},
        {"ore con COR, settembre 2011", false,
         [&](auto& r, auto& c) {
             corEvento2(r, c);
             r.Campo("TRMP_MESE")->ImpostaIntero(9);
             r.Campo("TRMP_ANNO")->ImpostaIntero(2011);
         },
         ORE, 2, 22, -1, "", 0},
        {"settimana 3 come la 2", true,
         [](auto& r, auto&) {
             for (int w : {2, 3}) {
                 r.Campo("TRPROSET" + std::to_string(w))->ImpostaIntero(10);
                 r.Campo("TRTIPCOP" + std::to_string(w))->ImpostaValore("X");
             }
         },
         m3.c_str(), 2, 5, -1, "", 1},
        {"settimana 2 vuota, la 3 non confrontata", true,
         [](auto& r, auto&) {
             r.Campo("TRTIPCOP2")->ImpostaValore("?");
             r.Campo("TRCODEVE2_1")->ImpostaValore("???");
             r.Campo("TRPROSET3")->ImpostaIntero(11);
             r.Campo("TRTIPCOP3")->ImpostaValore("X");
         },
         nullptr, 0, 0, -1, "", 0},
        {"evento errato alla riga 4", true,
         [](auto& r, auto&) {
             r.Campo("TRPROSET2")->ImpostaIntero(10);
             r.Campo("TRTIPCOP2")->ImpostaValore("2");
             for (int n = 1; n <= 3; ++n)
                 r.Campo("TRCODEVE2_" + std::to_string(n))->ImpostaValore("MAL");
             r.Campo("TRCODEVE2_4")->ImpostaValore("XYZ");
         },
         m4.c_str(), 2, -1, 1, "TRCODEVE2_4", 1},
        {"evento sotto un buco", true,
         [](auto& r, auto&) {
             r.Campo("TRPROSET2")->ImpostaIntero(10);
             r.Campo("TRTIPCOP2")->ImpostaValore("2");
             r.Campo("TRCODEVE2_1")->ImpostaValore("MAL");
             r.Campo("TRCODEVE2_3")->ImpostaValore("XYZ");
         },
         nullptr, 0, 0, -1, "", 0},
        {"copertura mancante", true,
         [](auto& r, auto&) { r.Campo("TRPROSET1")->ImpostaIntero(9); }, m5.c_str(), 2, 1, -1, "",
         1},
        {"copertura inesistente, mese precedente", false,
         [](auto& r, auto&) {
             r.Campo("TRPROSET1")->ImpostaIntero(5);
             r.Campo("TRTIPCOP1")->ImpostaValore("Y");
         },
         m6.c_str(), 2, 1, -1, "", 1},
        {"accredito errato", true,
         [](auto& r, auto&) {
             r.Campo("TRACCEVE1")->ImpostaValore("MAL");
             r.Campo("TRACCEVE2")->ImpostaValore("QQQ");
         },
         m7.c_str(), 2, -1, 6, "TRACCEVE2", 1},
    };
    for (const CasoControllo& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.teleR(c.meseCorrente ? "RC" : "RP");
        r->Campo("TRRTIPLAV")->ImpostaValore("0");
        toolbox::AISRecord cal;
        sbDefinisciRecordCalendarioGiornaliero(cal);
        sbAzzeraCalendarioGiornaliero(cal, 3, 2024);
        c.prepara(*r, cal);
        std::unique_ptr<SezioneDatiRetributivi> s;
        if (c.meseCorrente)
            s = std::make_unique<ucDatiRetributivi>();
        else
            s = std::make_unique<ucDatiRetributivi_P>();
        s->ImpostaProprieta("RecordCalGio", &cal);
        s->ImpostaProprieta("RecordMTele", mtele.get());
        a.ospita(*s, *r);
        cValidate v;
        const bool esito = s->IUCGest_Validate(v);
        if (c.messaggio == nullptr) {
            EXPECT_TRUE(esito);
            EXPECT_EQ(v.Log().messaggi().size(), 0u);
            EXPECT_EQ(v.ctl(), nullptr);
            continue;
        }
        EXPECT_FALSE(esito);
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].testo, c.messaggio);
        EXPECT_EQ(v.Log().messaggi()[0].livello, c.livello);
        QWidget* atteso = c.indiceGriglia >= 0
                              ? static_cast<QWidget*>(s->KalSpread(c.indiceGriglia))
                              : static_cast<QWidget*>(s->KalInput(c.indiceInput));
        EXPECT_EQ(v.ctl(), atteso);
        EXPECT_EQ(v.Macro(), c.macro);
        EXPECT_EQ(v.nTab(), c.tab);
    }
}

TEST_F(SezioniRetributive, SoloIlPrimoErroreFissaIlBersaglio) {
    rtele->Campo("TRRTIPLAV")->Svuota();
    rtele->Campo("TRACCEVE1")->ImpostaValore("QQQ");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    cValidate v;
    EXPECT_FALSE(s.IUCGest_Validate(v));
    ASSERT_EQ(v.Log().messaggi().size(), 2u);
    EXPECT_EQ(v.ctl(), s.KalInput(0));
    EXPECT_EQ(v.nTab(), 0);
    EXPECT_EQ(v.Macro(), "");
    // The editor's own fault on the previous month's worker type names no control there.
    auto precedente = a.teleR("RP");
    ucDatiRetributivi_P p;
    ospita(p, *precedente);
    cValidate w;
    w.Macro("TRRTIPLAV");
    p.IUCGest_OnSettaFocusCampoErrato(w);
    EXPECT_EQ(w.ctl(), nullptr);
    w.Macro("TRRORELAV");
    w.nTab(0);
    p.Schede()->setCurrentIndex(1);
    p.IUCGest_OnSettaFocusCampoErrato(w);
    EXPECT_EQ(w.ctl(), p.KalInput(22));
    EXPECT_EQ(p.Schede()->currentIndex(), 0);
}

TEST_F(SezioniRetributive, PeriodoEGiorniDelMesePrecedente) {
    struct Caso {
        int mese, anno, mpMese, mpAnno;  // 0: empty
        int mtAnno;
        int attesoMese, attesoAnno;
        bool giornaliero;
    };
    sportivo = true;
    for (const Caso& c : {Caso{1, 2016, 0, 0, 2016, 12, 2015, true},
                          Caso{3, 2024, 5, 0, 2024, 2, 2024, true},
                          Caso{3, 2016, 11, 2014, 2016, 11, 2014, false},
                          Caso{3, 2014, 0, 0, 2014, 2, 2014, false},
                          Caso{3, 2015, 0, 0, 2015, 2, 2015, true}}) {
        auto r = a.teleR("RP");
        r->Campo("TRMESE")->ImpostaIntero(c.mese);
        r->Campo("TRANNO")->ImpostaIntero(c.anno);
        if (c.mpMese) r->Campo("TRMP_MESE")->ImpostaIntero(c.mpMese);
        if (c.mpAnno) r->Campo("TRMP_ANNO")->ImpostaIntero(c.mpAnno);
        mtele->Campo("MTANNO")->ImpostaIntero(c.mtAnno);
        ucDatiRetributivi_P p;
        ospita(p, *r);
        int16_t mese = 0, anno = 0;
        p.sbMeseAnnoRiferimento(mese, anno);
        EXPECT_EQ(mese, c.attesoMese) << c.mese << "/" << c.anno;
        EXPECT_EQ(anno, c.attesoAnno) << c.mese << "/" << c.anno;
        EXPECT_EQ(p.fnIsSportSpettacoloDal2015(), c.giornaliero) << c.mese << "/" << c.anno;
        EXPECT_EQ(p.SchedaSettimaneVisibile(), !c.giornaliero);
    }
}

TEST_F(SezioniRetributive, SettimanaModificataScrittaERiletta) {
    rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    rtele->Campo("TRPROSET1")->ImpostaIntero(10);
    rtele->Campo("TRTIPCOP1")->ImpostaValore("X");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    digita(s.KalInput(1), "2");
    scrivi(s.KalSpread(0), 2, 1, "MAL");
    cValidate v;
    ASSERT_TRUE(s.IUCGest_Validate(v));
    // The editor writes the record; read back, the week is as edited and nothing else moved.
    rtele->ImpostaNumeroArchivio(a.teleRAperto.NumeroArchivio());
    ASSERT_EQ(rtele->Save(1), 0);
    auto letto = a.teleR();
    letto->ImpostaNumeroArchivio(a.teleRAperto.NumeroArchivio());
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(valore(*letto, "TRTIPCOP1"), "2");
    EXPECT_EQ(valore(*letto, "TRCODEVE1_1"), "MAL");
    EXPECT_EQ(letto->Campo("TRPROSET1")->Intero(), 10);
    EXPECT_EQ(letto->Buffer().substr(0, rtele->Lunghezza()),
              rtele->Buffer().substr(0, rtele->Lunghezza()));
}

TEST(ListaTipiLavoratore, TuttiITipiSenzaGenere) {
    ui::VistaStatica lista;
    sbCaricaVistaTipoLavoratore(lista, "");
    EXPECT_EQ(lista.titolo(), "Tipo lavoratore");
    std::string codici;
    for (const auto& r : lista.righe())
        if (r.genere == 1) codici += r.codice + " ";
    EXPECT_EQ(codici, "SC SY SR SX SI SE SP SF ST SZ ");
    ui::VistaStatica spettacolo;
    sbCaricaVistaTipoLavoratore(spettacolo, "1");
    EXPECT_TRUE(spettacolo.ContieneCodice("SI"));
    EXPECT_FALSE(spettacolo.ContieneCodice("SE"));
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

std::string anno(int r) {
    return (r < 6 ? "TR2RETCONTRAN" : "TR2RETCONTAN") + std::to_string(r);
}
std::string colonna(const char* primo, const char* secondo, int r) {
    return (r < 6 ? primo : secondo) + std::to_string(r);
}

TEST_F(SezioniRetributive, RettificheSenzaBuchiConITotali) {
    // Six corrections of 2023: base, amount owed on the months of the first half.
    for (int r = 1; r <= 6; ++r) {
        telr2->Campo(anno(r))->ImpostaIntero(2023);
        telr2->Campo(colonna("TR2RETCONTRME", "TR2RETCONTME", r))->ImpostaIntero(r);
        telr2->Campo(colonna("TR2RETCONTRIMP", "TR2RETCONTIMP", r))->ImpostaIntero(100 * r);
        telr2->Campo(colonna("TR2RETCONTRDEB", "TR2RETCONTDEB", r))->ImpostaIntero(30 * r);
    }
    ucDatiRetributivi s;
    ospita(s, *rtele);
    EXPECT_EQ(telr2->Campo("TR2RETCONTRIMPT")->Intero(), 2100) << "the totals at show";
    EXPECT_EQ(telr2->Campo("TR2RETCONTRDEBT")->Intero(), 630);
    EXPECT_TRUE(telr2->Campo("TR2RETCONTRCRET")->Vuoto());
    constexpr int R = SezioneDatiRetributivi::GRIGLIA_RETTIFICHE;
    ui::KalSpread* g = s.KalSpread(R);
    EXPECT_EQ(g->item(10, 0)->text().toStdString(), "Totali");
    EXPECT_TRUE(s.CellaAbilitata(R, 2, 7));
    EXPECT_FALSE(s.CellaAbilitata(R, 2, 8));
    EXPECT_FALSE(s.CellaAbilitata(R, 4, 11)) << "the totals are computed";
    // Emptying the year of row 3 moves rows 4 to 6 up, across the two blocks' names.
    scrivi(g, 2, 3, "");
    EXPECT_EQ(telr2->Campo("TR2RETCONTRME3")->Intero(), 4);
    EXPECT_EQ(telr2->Campo("TR2RETCONTRIMP5")->Intero(), 600);
    EXPECT_EQ(telr2->Campo("TR2RETCONTRAN5")->Intero(), 2023);
    EXPECT_TRUE(telr2->Campo("TR2RETCONTAN6")->Vuoto());
    EXPECT_TRUE(telr2->Campo("TR2RETCONTIMP6")->Vuoto());
    EXPECT_FALSE(s.CellaAbilitata(R, 3, 6));
    EXPECT_FALSE(s.CellaAbilitata(R, 2, 7));
    EXPECT_EQ(telr2->Campo("TR2RETCONTRIMPT")->Intero(), 1800);
    EXPECT_EQ(telr2->Campo("TR2RETCONTRDEBT")->Intero(), 540);
    // An amount changed recomputes the totals; a month changes nothing else.
    scrivi(g, 6, 1, "12.50");
    EXPECT_EQ(telr2->Campo("TR2RETCONTRCRET")->Valore().substr(0, 5), "12.50");
    scrivi(g, 3, 1, "7");
    EXPECT_EQ(telr2->Campo("TR2RETCONTRIMPT")->Intero(), 1800);
    // A year without its month is refused, naming the row's month field.
    scrivi(g, 2, 6, "2022");
    cValidate v;
    rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    EXPECT_FALSE(s.IUCGest_Validate(v));
    ASSERT_EQ(v.Log().messaggi().size(), 1u);
    EXPECT_EQ(v.Log().messaggi()[0].testo,
              "Rettifiche contributive (Denunce individuali - Dati retributivi)(riga 6): campo "
              "obbligatorio");
    EXPECT_EQ(v.ctl(), g);
    EXPECT_EQ(v.Macro(), "TR2RETCONTME6");
    EXPECT_EQ(v.nTab(), 4);
    EXPECT_EQ(ucDatiRetributivi::fnLunghezzaPrefissoCampo("TR2RETCONTAN10"), 12);
    EXPECT_EQ(ucDatiRetributivi::fnLunghezzaPrefissoCampo("TR2RETCONTRAN5"), 13);
    EXPECT_EQ(ucDatiRetributivi::fnLunghezzaPrefissoCampo("123"), 0);
}

TEST_F(SezioniRetributive, UltimaRettificaSvuotata) {
    for (int r = 1; r <= 10; ++r) {
        telr2->Campo(anno(r))->ImpostaIntero(2023);
        telr2->Campo(colonna("TR2RETCONTRME", "TR2RETCONTME", r))->ImpostaIntero(r);
        telr2->Campo(colonna("TR2RETCONTRCRE", "TR2RETCONTCRE", r))->ImpostaIntero(10);
    }
    ucDatiRetributivi s;
    ospita(s, *rtele);
    scrivi(s.KalSpread(SezioneDatiRetributivi::GRIGLIA_RETTIFICHE), 2, 10, "");
    EXPECT_TRUE(telr2->Campo("TR2RETCONTME10")->Vuoto());
    EXPECT_TRUE(telr2->Campo("TR2RETCONTCRE10")->Vuoto());
    EXPECT_EQ(telr2->Campo("TR2RETCONTME9")->Intero(), 9);
    EXPECT_EQ(telr2->Campo("TR2RETCONTRCRET")->Intero(), 90);
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// A wage-supplement event of Rossi's month: what can be typed follows in a cascade from the kind
// of event to the direct payment, and what is shut is emptied; the kind and the identifier are
// both owed.
TEST_F(SezioniRetributive, EventoCigAbilitazioniACascataEControlli) {
    toolbox::AISArchivio teleCg;
    ASSERT_TRUE(teleCg.OpenTable("/usr/lav/0001/tele_cg", 3, 2, 0));
    auto e = a.vuoto(16);
    e->ImpostaNumeroArchivio(teleCg.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TECTR_PER", "BC"},
                                        {"TECANNO", "2024"},
                                        {"TECMESE", "3"},
                                        {"TECMATRINPS", prova::POSIZIONE},
                                        {"TECCFDIP", prova::CF},
                                        {"TECNUMELE", "1"},
                                        {"TECDATRET", "1"},
                                        {"TECPROREC", "1"},
                                        {"TECTIPO", "A"},
                                        {"TECIDENT", "2024000000000101"},
                                        {"TECPAGDIR", "S"},
                                        {"TECIBAN", "IT60X0542811101000000123456"},
                                        {"TECIMPASSFAM", "137.50"},
                                        {"TECDETLAV", "S"},
                                        {"TECDETFAM", "S"}})
        e->Campo(campo)->ImpostaValore(valore);
    frmInsModEveCig d;
    d.Record(e.get());
    EXPECT_TRUE(d.KalCheck(1)->isChecked());
    EXPECT_TRUE(d.KalInput(6)->isEnabled());
    // Unticking the direct payment empties its data and takes the deductions to "N".
    d.KalCheck(1)->click();
    EXPECT_EQ(e->Campo("TECPAGDIR")->Valore(), "N");
    EXPECT_TRUE(e->Campo("TECIBAN")->Vuoto());
    EXPECT_TRUE(e->Campo("TECIMPASSFAM")->Vuoto());
    EXPECT_EQ(e->Campo("TECDETLAV")->Valore(), "N");
    EXPECT_EQ(e->Campo("TECDETFAM")->Valore(), "N");
    for (int i : {6, 0, 17, 2, 7})
        EXPECT_FALSE(d.KalInput(i)->isEnabled()) << i;
    EXPECT_FALSE(d.KalCheck(2)->isEnabled());
    // Emptying the kind shuts and empties the identifier, and the direct payment with it.
    digita(d.KalInput(8), "");
    EXPECT_TRUE(e->Campo("TECIDENT")->Vuoto());
    EXPECT_FALSE(d.KalInput(1)->isEnabled());
    EXPECT_FALSE(d.KalCheck(1)->isEnabled());
    struct Caso {
        const char* tipo;
        std::vector<std::string> attesi;
    };
    for (const Caso& c :
         {Caso{"", {"2 Tipo evento: campo obbligatorio", "2 Identificativo: campo obbligatorio"}},
          Caso{"Z", {"2 Tipo evento: valore non valido"}}, Caso{"T", {}}, Caso{"D", {}}}) {
        SCOPED_TRACE(c.tipo);
        digita(d.KalInput(8), c.tipo);
        if (*c.tipo != '\0') digita(d.KalInput(1), "2024000000000777");
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<std::string> m;
        if (!log.mostrati.empty())
            for (const auto& v : log.mostrati.back())
                m.push_back(std::to_string(v.livello) + " " + v.testo);
        EXPECT_EQ(m, c.attesi);
    }
}

// The worker's availability declaration of an identified event: with "Did" ticked the three
// professional qualifications open, F5 on one lists the qualifications' table and the chosen code
// becomes that input's; unticked, they are shut and emptied, and an event without identifier
// cannot declare it. The box is the flag the file writes as the event's Did.
TEST_F(SezioniRetributive, EventoCigDidEQualificheProfessionali) {
    testing::creaArchivio(pds::qualprof::tracciato, "/usr/lav/base/qualprof",
                          {testing::CostruttoreRecord("qualprof")
                               .testo("QUALPROF_TIPO", "A")
                               .testo("QUALPROF_CODICE", "6.1.2.1.0")
                               .dati(),
                           testing::CostruttoreRecord("qualprof")
                               .testo("QUALPROF_TIPO", "A")
                               .testo("QUALPROF_CODICE", "7.2.1.1.0")
                               .dati()});
    toolbox::AISArchivio teleCg;
    ASSERT_TRUE(teleCg.OpenTable("/usr/lav/0001/tele_cg", 3, 2, 0));
    auto e = a.vuoto(16);
    e->ImpostaNumeroArchivio(teleCg.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TECTIPO", "A"},
                                        {"TECIDENT", "2024000000000101"},
                                        {"TECDID", "S"},
                                        {"TECQUAPRO1", "6.1.2.1.0"}})
        e->Campo(campo)->ImpostaValore(valore);
    EXPECT_EQ(e->Campo("TECQUAPRO")->Valore(), "S");
    frmInsModEveCig d;
    d.Record(e.get());
    EXPECT_TRUE(d.KalCheck(0)->isEnabled());
    EXPECT_TRUE(d.KalCheck(0)->isChecked());
    for (int i : {3, 4, 5})
        EXPECT_TRUE(d.KalInput(i)->isEnabled()) << i;
    EXPECT_EQ(e->Campo("TECQUAPRO1")->Valore(), "6.1.2.1.0");
    testing::ListaScriptata lista;
    lista.scegli = "7.2.1.1.0";
    emit d.KalInput(4)->KalAzione(0, "F5");
    ASSERT_EQ(lista.aperture, 1);
    EXPECT_EQ(lista.titolo, "Qualifica professionale");
    EXPECT_EQ(e->Campo("TECQUAPRO2")->Valore(), "7.2.1.1.0");
    EXPECT_EQ(e->Campo("TECQUAPRO1")->Valore(), "6.1.2.1.0");
    // Without the declaration the qualifications go.
    d.KalCheck(0)->click();
    EXPECT_EQ(e->Campo("TECDID")->Valore(), "N");
    for (const char* q : {"TECQUAPRO1", "TECQUAPRO2", "TECQUAPRO3"})
        EXPECT_TRUE(e->Campo(q)->Vuoto()) << q;
    for (int i : {3, 4, 5})
        EXPECT_FALSE(d.KalInput(i)->isEnabled()) << i;
    // Ticked again, then the identifier emptied: the box shuts and unticks.
    d.KalCheck(0)->click();
    EXPECT_EQ(e->Campo("TECDID")->Valore(), "S");
    digita(d.KalInput(1), "");
    EXPECT_FALSE(d.KalCheck(0)->isEnabled());
    EXPECT_EQ(e->Campo("TECDID")->Valore(), "N");
}

// F5 on the event's union code lists the payroll's union codes with the code each is declared by,
// and the one chosen becomes the event's.
TEST_F(SezioniRetributive, EventoCigCodiceSindacaleDallElenco) {
    testing::creaArchivio("codsind", "/usr/lav/base/codsind");
    for (const auto& [sindacato, uniemens] : {std::pair{"CGIL", "000001"}, {"UIL ", "000003"}})
        testing::aggiungiRecord("/usr/lav/base/codsind", testing::CostruttoreRecord("codsind")
                                                             .testo("CS_TIPO", "A")
                                                             .testo("CS_SINDACATO", sindacato)
                                                             .testo("CS_CODICE_UNIEMENS", uniemens)
                                                             .dati());
    toolbox::AISArchivio teleCg;
    ASSERT_TRUE(teleCg.OpenTable("/usr/lav/0001/tele_cg", 3, 2, 0));
    auto e = a.vuoto(16);
    e->ImpostaNumeroArchivio(teleCg.NumeroArchivio());
    for (const auto& [campo, valore] :
         {std::pair{"TECTIPO", "A"}, {"TECIDENT", "2024000000000101"}, {"TECPAGDIR", "S"}})
        e->Campo(campo)->ImpostaValore(valore);
    frmInsModEveCig d;
    d.Record(e.get());
    testing::ListaScriptata lista;
    lista.scegli = "000003";
    emit d.KalInput(0)->KalAzione(0, "F5");
    ASSERT_EQ(lista.aperture, 1);
    EXPECT_EQ(lista.titolo, "Codici sindacali");
    EXPECT_EQ(lista.righe.size(), 2u);
    EXPECT_EQ(e->Campo("TECCODSIN")->Valore(), "UIL");
    // Left without a choice, the code stays.
    lista.scegli.clear();
    emit d.KalInput(0)->KalAzione(0, "F5");
    EXPECT_EQ(e->Campo("TECCODSIN")->Valore(), "UIL");
}

// A home worker's week 12 of March 2024: without its number only that is owed and the week is
// emptied; its event codes stay contiguous and are checked up to the first empty row.
TEST_F(SezioniRetributive, SettimanaDomicilioProgressivoEdEventiContigui) {
    auto settimana = [this](std::vector<std::pair<const char*, const char*>> valori) {
        auto r = a.teleR("EC");
        r->ImpostaNumeroArchivio(a.teleRAperto.NumeroArchivio());
        r->Campo("TRPROREC")->ImpostaIntero(1);
        for (const auto& [campo, valore] : valori)
            r->Campo(campo)->ImpostaValore(valore);
        return r;
    };
    auto conferma = [](DialogoRiga& d) {
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<std::string> m;
        if (!log.mostrati.empty())
            for (const auto& v : log.mostrati.back())
                m.push_back(std::to_string(v.livello) + " " + v.testo);
        return m;
    };
    // No number: the coverage and the codes are emptied, and only the number is asked for.
    auto senza = settimana({{"TRTIPCOP1", "X"}, {"TRCODEVE1_1", "MAL"}});
    frmSettimanaDomicilio d0;
    d0.Record(senza.get());
    EXPECT_TRUE(senza->Campo("TRTIPCOP1")->Vuoto());
    EXPECT_TRUE(senza->Campo("TRCODEVE1_1")->Vuoto());
    EXPECT_FALSE(d0.KalInput(116)->isEnabled());
    EXPECT_EQ(conferma(d0), (std::vector<std::string>{"2 Progressivo: campo obbligatorio"}));
    // A code after an empty row is not looked at.
    auto buco = settimana(
        {{"TRPROSET1", "12"}, {"TRTIPCOP1", "X"}, {"TRCODEVE1_1", "MAL"}, {"TRCODEVE1_3", "ZZZ"}});
    frmSettimanaDomicilio d1;
    d1.Record(buco.get());
    EXPECT_TRUE(conferma(d1).empty());
    // Emptying row 2 of "MAL", "INF", "CGO" moves "CGO" up; only rows 1 to 3 stay open.
    auto r = settimana({{"TRPROSET1", "12"},
                        {"TRTIPCOP1", "X"},
                        {"TRCODEVE1_1", "MAL"},
                        {"TRCODEVE1_2", "INF"},
                        {"TRCODEVE1_3", "CGO"}});
    frmSettimanaDomicilio d;
    d.Record(r.get());
    ui::KalSpread& g = *d.GrigliaEventi();
    EXPECT_TRUE(g.item(3, 1)->flags() & Qt::ItemIsEnabled);
    g.item(1, 1)->setText("");
    EXPECT_EQ(r->Campo("TRCODEVE1_1")->Valore(), "MAL");
    EXPECT_EQ(r->Campo("TRCODEVE1_2")->Valore(), "CGO");
    EXPECT_TRUE(r->Campo("TRCODEVE1_3")->Vuoto());
    EXPECT_EQ(g.item(1, 1)->text(), "CGO");
    EXPECT_TRUE(g.item(2, 1)->flags() & Qt::ItemIsEnabled);
    for (int riga = 3; riga < frmSettimanaDomicilio::RIGHE_EVENTI; ++riga)
        EXPECT_FALSE(g.item(riga, 1)->flags() & Qt::ItemIsEnabled) << riga;
    r->Campo("TRCODEVE1_2")->ImpostaValore("ZZZ");
    EXPECT_EQ(conferma(d), (std::vector<std::string>{"2 Evento (riga 2): valore non valido"}));
    r->Campo("TRTIPCOP1")->ImpostaValore("7");
    r->Campo("TRCODEVE1_2")->ImpostaValore("CGO");
    EXPECT_EQ(conferma(d), (std::vector<std::string>{"2 Copertura: valore non valido"}));
}

TEST_F(SezioniRetributive, EventiCigDelMeseDelLavoratore) {
    // Events 1, 2 and 5 of the worker; an event of another worker right after them.
    auto evento = [this](int progressivo, const char* cf, const char* identificativo) {
        auto e = a.vuoto(16);
        for (const auto& [campo, valore] :
             {std::pair{"TECTR_PER", std::string("BC")}, {"TECANNO", std::string("2024")},
              {"TECMESE", std::string("3")}, {"TECMATRINPS", std::string(prova::POSIZIONE)},
              {"TECCFDIP", std::string(cf)}, {"TECNUMELE", std::string("1")},
              {"TECDATRET", std::string("1")}, {"TECTIPO", std::string("A")},
              {"TECIDENT", std::string(identificativo)}})
            e->Campo(campo)->ImpostaValore(valore);
        e->Campo("TECPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("tele_cg", *e);
    };
    evento(1, prova::CF, "2024000000000101");
    evento(2, prova::CF, "2024000000000102");
    evento(5, prova::CF, "2024000000000105");
    evento(1, prova::CF_ALTRO, "2024000000000901");
    rtele->Campo("TRRTIPLAV")->ImpostaValore("0");
    ucDatiRetributivi s;
    ospita(s, *rtele);
    ElencoDettaglio& e = s.ElencoEventiCig();
    EXPECT_EQ(e.lista->RowCount(), 3);
    EXPECT_TRUE(s.AltriCampiCompilati(*rtele));
    EXPECT_EQ(s.fnCercaUltimoRigoEveCig("B"), 6);
    // Ctrl+F8 on the events' page: a new event, written by the dialog, marks the record changed.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        digita(d.Input(0), "T");
        digita(d.Input(1), "2024000000000777");
        d.Conferma();
    };
    const std::string tmp = rtele->Campo("TMPBROWSE")->Valore();
    s.Schede()->setCurrentIndex(3);
    EXPECT_TRUE(s.KeyUp(119, Qt::ControlModifier));
    EXPECT_EQ(e.lista->RowCount(), 4);
    EXPECT_NE(rtele->Campo("TMPBROWSE")->Valore(), tmp);
    EXPECT_EQ(a.conta("tele_cg"), 5);
    // An event without its identifier is refused and nothing is written.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        digita(d.Input(0), "A");
        d.Conferma();
        d.Annulla();
    };
    {
        desk::prova::LogRegistrato log;
        EXPECT_EQ(s.fnCercaUltimoRigoEveCig("B"), 7);
        e.ButtonClick("Nuovo");
        EXPECT_EQ(e.lista->RowCount(), 4);
        ASSERT_EQ(log.mostrati.size(), 1u);
        ASSERT_EQ(log.mostrati[0].size(), 1u);
        EXPECT_EQ(log.mostrati[0][0].testo, "Identificativo: campo obbligatorio");
    }
    // Deleting the last event frees its number.
    e.lista->SelectRow(4);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    e.ButtonClick("Elimina");
    EXPECT_EQ(e.lista->RowCount(), 3);
    EXPECT_EQ(s.fnCercaUltimoRigoEveCig("B"), 6);
    EXPECT_TRUE(prompt.esaurito());
    // An event of kind "C" carries the child's tax code: a wrong one is refused in its input,
    // a right one is written.
    bool fuocoSulCodice = false;
    finestreSezioni().eseguiDialogo = [&fuocoSulCodice](DialogoRiga& d) {
        // The code typed, the focus taken back to the kind: the refusal moves it to the code.
        digita(d.Input(0), "C");
        digita(d.Input(1), "RSSLCU10P14F205K");
        d.Input(0)->setFocus();
        d.Conferma();
        fuocoSulCodice = d.focusWidget() == d.Input(1);
        d.Annulla();
    };
    {
        desk::prova::LogRegistrato log;
        e.ButtonClick("Nuovo");
        EXPECT_EQ(e.lista->RowCount(), 3);
        ASSERT_EQ(log.mostrati.size(), 1u);
        ASSERT_EQ(log.mostrati[0].size(), 1u);
        EXPECT_EQ(log.mostrati[0][0].testo,
                  "Identificativo (Codice fiscale bambino): valore non valido "
                  "\"RSSLCU10P14F205K\" (carattere di controllo errato: atteso G)");
        EXPECT_TRUE(fuocoSulCodice);
    }
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        digita(d.Input(0), "C");
        digita(d.Input(1), "RSSLCU10P14F205G");
        d.Conferma();
    };
    e.ButtonClick("Nuovo");
    EXPECT_EQ(e.lista->RowCount(), 4);
    finestreSezioni().eseguiDialogo = nullptr;
}

TEST_F(SezioniRetributive, EventiCigSenzaRigheNeArchivio) {
    auto precedente = a.teleR("RP");
    ucDatiRetributivi_P p;
    ospita(p, *precedente);
    ElencoDettaglio& e = p.ElencoEventiCig();
    EXPECT_EQ(e.lista->RowCount(), 0);
    EXPECT_FALSE(e.modifica->isEnabled());
    EXPECT_FALSE(e.elimina->isEnabled());
    EXPECT_FALSE(p.AltriCampiCompilati(*precedente));
    EXPECT_EQ(p.fnCercaUltimoRigoEveCig("B"), 1);
    // Shift+F8 acts on the events' page only.
    bool aperto = false;
    finestreSezioni().eseguiDialogo = [&aperto](DialogoRiga& d) {
        aperto = true;
        d.Annulla();
    };
    EXPECT_FALSE(p.KeyUp(119, Qt::ShiftModifier));
    EXPECT_FALSE(aperto);
    p.Schede()->setCurrentIndex(3);
    EXPECT_FALSE(p.KeyUp(119, Qt::ControlModifier));
    EXPECT_TRUE(p.KeyUp(119, Qt::ShiftModifier));
    EXPECT_TRUE(aperto);
    EXPECT_EQ(e.lista->RowCount(), 0);
    finestreSezioni().eseguiDialogo = nullptr;
}

}  // namespace
}  // namespace kal::desk::editor

// The exemption detail of the company declaration: the menu's periods and look-ups, the used and
// residual exemption of a modified credit row, the four detail dialogs on a credit row of the
// month (captions, rows, subtotals, "Conferma" and "Annulla"), and the row written back.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/toolbar_dettaglio_esoneri.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor {
namespace {

namespace at = pds::atele;
namespace da = pds::tele_da;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";

using testing::dec;

// A credit row of the month with its exemption detail, by field name.
std::string rigaCredito(const char* codice, int anno, int mese, int progressivo,
                        std::vector<std::pair<const pds::Campo*, const char*>> importi = {}) {
    toolbox::AISRecord r(da::tracciato);
    std::string b = r.Buffer();
    pds::setTesto(b, da::TDATR, "AC");
    pds::setIntero(b, da::TDAANNO, anno);
    pds::setIntero(b, da::TDAMESE, mese);
    pds::setTesto(b, da::TDAMATRINPS, POSIZIONE);
    pds::setIntero(b, da::TDAPROREC, progressivo);
    pds::setTesto(b, da::TDACRECAU, codice);
    for (const auto& [campo, valore] : importi)
        pds::setDec(b, *campo, dec(valore));
    return b;
}

// Company 0001's month: its company record and its tele_da archive open as the section holds it.
class MeseEsoneri {
  public:
    MeseEsoneri(int anno, int mese) : atele(at::tracciato) {
        testing::creaArchivio("tele_da", TELE_DA);
        char* b = atele.Dati();
        pds::setIntero(b, at::ATANNO, anno);
        pds::setIntero(b, at::ATMESE, mese);
        pds::setIntero(b, at::ATCODAZI, 1);
        pds::setTesto(b, at::ATMATRINPS, POSIZIONE);
        routine.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32 =
            &PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32;
        impostaRoutineEsoneri(&routine);
        menu.Record(&atele);
        menu.CodiceAzienda(1);
    }
    ~MeseEsoneri() {
        impostaRoutineEsoneri(nullptr);
        impostaEsecuzioneDialoghiEsoneri(nullptr);
    }
    void aggiungi(const std::string& riga) { ASSERT_EQ(testing::aggiungiRecord(TELE_DA, riga), 0); }
    // The stored row of that progressive ("AC", the month of the company record).
    std::string registrata(int progressivo) {
        toolbox::AISRecord r(da::tracciato);
        r.ImpostaNumeroArchivio(archivio().NumeroArchivio());
        std::string b = rigaCredito("", pds::intero(atele.Buffer(), at::ATANNO),
                                    pds::intero(atele.Buffer(), at::ATMESE), progressivo);
        r.ImpostaBuffer(b);
        return r.Refresh() == 0 ? r.Buffer() : std::string();
    }
    toolbox::AISArchivio& archivio() {
        if (teleDA_.NumeroArchivio() < 0) {
            teleDA_.OpenTable(TELE_DA, 3, 1, 0);
            menu.ArchivioTeleDA(teleDA_.NumeroArchivio());
        }
        return teleDA_;
    }

    bool qt = (desk::prova::assicuraApplicazioneQt(), true);
    testing::RadiceTemporanea radice;
    toolbox::AISRecord atele;
    RoutineEsoneri routine;
    ToolbarDettaglioEsoneri menu;

  private:
    toolbox::AISArchivio teleDA_;
};

TEST(MenuDettaglioEsoneri, PeriodiDegliEsoneri) {
    const struct {
        const char* chiave;
        int anno, mese;
        bool applicabile;
    } casi[] = {
        {"L903", 2020, 11, true},     {"L903", 2020, 10, false}, {"L903", 2021, 11, false},
        {"L904", 2021, 8, true},      {"L904", 2021, 9, false},  {"L548", 2021, 12, true},
        {"L548", 2022, 3, true},      {"L548", 2022, 1, false},  {"L551", 2021, 3, false},
        {"L551", 2021, 4, true},      {"L551", 2024, 1, true},   {"L553", 2022, 5, true},
        {"L553", 2022, 6, false},     {"L906", 2022, 4, false},  {"L556", 2022, 8, true},
        {"L233_L234", 2022, 7, true}, {"L236", 2022, 11, false}, {"L572", 2022, 9, false},
        {"L572", 2022, 12, true},     {"L238", 1999, 1, true},   {"L239", 2024, 3, true},
        {"L999", 2022, 7, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnEsoneroApplicabile(c.chiave, c.anno, c.mese), c.applicabile)
            << c.chiave << " " << c.mese << "/" << c.anno;
}

// The two-year item finds the first code's row, else the second's; a month outside the period
// disables an item even with its row; without a company record nothing is enabled.
TEST(MenuDettaglioEsoneri, VociAbilitateDalPeriodoEDallaRiga) {
    MeseEsoneri m(2022, 8);
    m.aggiungi(rigaCredito("L234", 2022, 8, 1));
    m.aggiungi(rigaCredito("L553", 2022, 8, 2));
    m.aggiungi(rigaCredito("L238", 2022, 8, 3));
    m.menu.sbAbilitaMenuEsoneri();
    EXPECT_TRUE(m.menu.Voce("L233_L234")->isEnabled());
    EXPECT_FALSE(m.menu.Voce("L235_L236")->isEnabled());
    EXPECT_FALSE(m.menu.Voce("L553")->isEnabled());  // August 2022 lies after its period
    EXPECT_TRUE(m.menu.Voce("L238")->isEnabled());
    EXPECT_FALSE(m.menu.Voce("L239")->isEnabled());
    std::string riga(2048, ' ');
    ASSERT_TRUE(m.menu.fnLeggiEsoneroTeleDA("L233_L234", riga));
    EXPECT_EQ(pds::testo(riga, da::TDACRECAU), "L234");
    m.aggiungi(rigaCredito("L233", 2022, 8, 4));
    ASSERT_TRUE(m.menu.fnLeggiEsoneroTeleDA("L233_L234", riga));
    EXPECT_EQ(pds::testo(riga, da::TDACRECAU), "L233");

    ToolbarDettaglioEsoneri senzaAzienda;
    senzaAzienda.sbAbilitaMenuEsoneri();
    EXPECT_FALSE(senzaAzienda.Voce("L238")->isEnabled());
}

// A company without its tele_da archive: the engine tells of the failure and no item is enabled,
// though the engine's look-up answers "found" in that case.
TEST(MenuDettaglioEsoneri, ArchivioMancanteNonAbilitaNulla) {
    MeseEsoneri m(2024, 3);
    ASSERT_EQ(std::remove(m.radice.cartellaDati("/usr/lav/0001").append("/tele_da.dat").c_str()),
              0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "apertura archivio");
    m.menu.sbAbilitaVoceEsonero("L238");
    EXPECT_FALSE(m.menu.Voce("L238")->isEnabled());
    EXPECT_TRUE(prompt.esaurito());
}

// The used and residual exemption of a credit row modified through its row dialog, as stored.
TEST(MenuDettaglioEsoneri, RicalcoloDellaRigaModificata) {
    using C = const pds::Campo*;
    const struct {
        const char* causa;
        int anno, mese;
        std::vector<const char*> crediti;  // the amounts of successive modifications
        std::vector<std::pair<C, const char*>> prima;
        std::vector<std::pair<C, const char*>> dopo;
    } casi[] = {
        // Running total: 100 then 80 lowers the amount used to date by 20; the residual follows.
        {"L553",
         2022,
         3,
         {"100", "80"},
         {{&da::TDADETESOTEOORI, "500"}, {&da::TDADETESOUTINO, "1000"}},
         {{&da::TDADETESOUTI, "80"}, {&da::TDADETESORES, "420"}, {&da::TDADETESOUTINO, "1080"}}},
        // Twice the same amount leaves the amount to date where the first modification put it.
        {"L238",
         2024,
         3,
         {"120.50", "120.50"},
         {{&da::TDADETESOTEOORI, "300"}},
         {{&da::TDADETESOUTI, "120.50"},
          {&da::TDADETESORES, "179.50"},
          {&da::TDADETESOUTINO, "120.50"}}},
        // A credit above the theoretical exemption leaves a residual of 0, not a negative one.
        {"L572",
         2022,
         11,
         {"700"},
         {{&da::TDADETESOTEOORI, "650"}},
         {{&da::TDADETESOUTI, "700"}, {&da::TDADETESORES, "0"}, {&da::TDADETESOUTINO, "700"}}},
        // Residual codes carry the residual only in their month: L548 in December 2021 ...
        {"L548",
         2021,
         12,
         {"300"},
         {{&da::TDADETESOTEOORI, "1000"}, {&da::TDADETESOUTINO, "5"}},
         {{&da::TDADETESOUTI, "300"}, {&da::TDADETESORES, "700"}, {&da::TDADETESOUTINO, "700"}}},
        // ... not in November; L556 in May 2022 only.
        {"L548",
         2021,
         11,
         {"300"},
         {{&da::TDADETESOTEOORI, "1000"}, {&da::TDADETESOUTINO, "5"}},
         {{&da::TDADETESORES, "700"}, {&da::TDADETESOUTINO, "5"}}},
        {"L556",
         2022,
         5,
         {"40"},
         {{&da::TDADETESOTEOORI, "100"}},
         {{&da::TDADETESORES, "60"}, {&da::TDADETESOUTINO, "60"}}},
        {"L556",
         2022,
         6,
         {"40"},
         {{&da::TDADETESOTEOORI, "100"}},
         {{&da::TDADETESORES, "60"}, {&da::TDADETESOUTINO, "0"}}},
        // Two years: both parts take the whole credit.
        {"L235",
         2022,
         9,
         {"200"},
         {{&da::TDADETESOTEOORI, "150"}, {&da::TDADETESOTEOOR2, "900"}},
         {{&da::TDADETESOUTI, "200"},
          {&da::TDADETESORES, "0"},
          {&da::TDADETESOUTI2, "200"},
          {&da::TDADETESORES2, "700"},
          {&da::TDADETESOUTINO, "400"}}},
        // Outside the period, or a cause without a computation: the row stays as stored.
        {"L903",
         2021,
         1,
         {"50"},
         {{&da::TDADETESOTEOORI, "100"}},
         {{&da::TDADETESOUTI, "0"}, {&da::TDADETESORES, "0"}}},
        {"L036",
         2024,
         3,
         {"50"},
         {{&da::TDADETESOTEOORI, "100"}},
         {{&da::TDADETESOUTI, "0"}, {&da::TDADETESORES, "0"}}},
    };
    for (const auto& c : casi) {
        MeseEsoneri m(c.anno, c.mese);
        m.aggiungi(rigaCredito(c.causa, c.anno, c.mese, 1, c.prima));
        toolbox::AISRecord riga(da::tracciato);
        riga.ImpostaBuffer(m.registrata(1));
        riga.ImpostaNumeroArchivio(m.archivio().NumeroArchivio());
        for (const char* credito : c.crediti) {
            riga.Campo("TDACRESOM")->ImpostaValore(credito);
            ASSERT_EQ(riga.Save(1), 0);  // the row dialog's write
            m.menu.sbAggiornaDettaglioEsoneri(riga);
        }
        const std::string stored = m.registrata(1);
        for (const auto& [campo, atteso] : c.dopo)
            EXPECT_EQ(pds::dec(stored, *campo), dec(atteso))
                << c.causa << " " << c.mese << "/" << c.anno << " " << campo->nome;
    }
}

// A dialog on a credit row, prepared as when it is shown.
struct DialogoDiProva {
    DialogoDiProva(const char* chiave, const std::string& riga, const char* codice = nullptr)
        : tele(da::tracciato) {
        desk::prova::assicuraApplicazioneQt();
        tele.ImpostaBuffer(riga);
        dialogo = fnCreaDialogoEsonero(chiave);
        dialogo->CodiceDM(codice != nullptr ? codice : chiave);
        dialogo->RecordTeleDA(&tele);
        dialogo->Prepara();
    }
    toolbox::AISRecord tele;
    std::unique_ptr<DialogoEsonero> dialogo;
};

TEST(DialogoEsonero, DidascalieEtichetteEPulsanteDettaglioPerCodiceEPeriodo) {
    const struct {
        const char* chiave;
        int anno, mese;
        const char* didascalia;
        const char* utilizzato;  // the label of "Esonero utilizzato"
        const char* ultima;      // the label of the last row
        bool dettaglio;
    } casi[] = {
        {"L551", 2021, 4, "Esonero art. 222 DL n. 34/2020", "Esonero utilizzato (L551)",
         "Esonero utilizzato ad oggi", false},
        {"L551", 2021, 3, "Esonero art. 3 DL n. 104/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L553", 2022, 2, "Esonero art. 43 DL n. 73/2021", "Esonero utilizzato (L553)",
         "Esonero utilizzato ad oggi", true},
        {"L553", 2022, 6, "Esonero art. 3 DL n. 104/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L906", 2022, 4, "Esonero art. 3 DL n. 104/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L904", 2021, 6, "Esonero art. 12 DL n. 137/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L903", 2020, 12, "Esonero art. 3 DL n. 104/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L548", 2022, 1, "Esonero art. 16 e 16Bis DL n. 137/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L548", 2022, 4, "Esonero art. 16 e 16Bis DL n. 137/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", true},
        {"L556", 2022, 8, "Esonero art. 70 DL n. 73/2021", "Esonero utilizzato",
         "Esonero non utilizzabile", true},
        {"L572", 2022, 10, "Esonero contributivo agenzia di viaggi e tour operator",
         "Esonero utilizzato", "Esonero utilizzato ad oggi", true},
        {"L572", 2022, 9, "Esonero art. 16 e 16Bis DL n. 137/2020", "Esonero utilizzato",
         "Esonero non utilizzabile", false},
        {"L233_L234", 2022, 8, "Esonero art. 88 DL n. 104/2022",
         "Esonero utilizzato - anno 2020 (L233) o (L235)", "Esonero utilizzato ad oggi", false},
        {"L235_L236", 2019, 1, "Esonero art. 88 DL n. 104/2022",
         "Esonero utilizzato - anno 2020 (L233) o (L235)", "Esonero utilizzato ad oggi", false},
    };
    for (const auto& c : casi) {
        DialogoDiProva p(c.chiave, rigaCredito(c.chiave, c.anno, c.mese, 1));
        const std::string caso = std::string(c.chiave) + " " + std::to_string(c.mese);
        EXPECT_EQ(p.dialogo->windowTitle().toStdString(), c.didascalia) << caso;
        EXPECT_EQ(p.dialogo->Etichetta(6)->text().toStdString(), c.utilizzato) << caso;
        EXPECT_EQ(p.dialogo->Etichetta(5)->text().toStdString(), c.ultima) << caso;
        QToolButton* dettaglio = p.dialogo->PulsanteDettaglio();
        EXPECT_EQ(dettaglio != nullptr && !dettaglio->isHidden() && dettaglio->isEnabled(),
                  c.dettaglio)
            << caso;
    }
}

// The subtotals come from the row as it opens, negative when the deductions exceed the total, and
// a corrected residual changes neither; "&Altri incentivi" only with an amount of them.
TEST(DialogoEsonero, SubtotaliEAltriIncentivi) {
    const struct {
        const char* chiave;
        const char* altri;
        const char* piena;
        const char* netta;
    } casi[] = {
        // 1,000 - 90 - 30 - 20 - 10 (INAIL in the INAIL forms only) - 40.
        {"L903", "60", "820", "760"},
        {"L548", "60", "810", "750"},
        {"L238", "0", "810", "810"},
        // 1,000 - 30 - 40 in the two-year form.
        {"L233_L234", "-5", "930", "935"},
    };
    for (const auto& c : casi) {
        DialogoDiProva p(c.chiave, rigaCredito(c.chiave, 2022, 8, 1,
                                               {{&da::TDADETCONTOT, "1000"},
                                                {&da::TDADETCONDIP, "90"},
                                                {&da::TDADETCONFS, "30"},
                                                {&da::TDADETCONADD, "20"},
                                                {&da::TDADETCONINAIL, "10"},
                                                {&da::TDADETMISCOMP, "40"},
                                                {&da::TDADETALTINC, c.altri}}));
        EXPECT_EQ(p.dialogo->Subtotale(1), dec(c.piena)) << c.chiave;
        EXPECT_EQ(p.dialogo->Subtotale(2), dec(c.netta)) << c.chiave;
        EXPECT_EQ(p.dialogo->PulsanteAltriIncentivi()->isEnabled(), dec(c.altri) > core::Dec())
            << c.chiave;
        EXPECT_EQ(p.dialogo->Display(4)->text().toStdString(),
                  fnImportoQuadraturaVisto(dec(c.piena), false));
        p.dialogo->Input(8)->setText("12.34");
        ASSERT_EQ(p.dialogo->Input(8)->Conferma(), 0);
        EXPECT_EQ(p.dialogo->Subtotale(1), dec(c.piena)) << c.chiave;
    }
    DialogoDiProva negativa(
        "L903",
        rigaCredito("L903", 2020, 11, 1, {{&da::TDADETCONTOT, "100"}, {&da::TDADETCONDIP, "150"}}));
    EXPECT_EQ(negativa.dialogo->Subtotale(1), dec("-50"));
    EXPECT_EQ(negativa.dialogo->Display(4)->text().toStdString(), "-50,00");
}

// "Conferma" keeps the corrected residual and reports the change; "Annulla" puts every byte back;
// "Conferma" without an edit and the close box report no change.
TEST(DialogoEsonero, ConfermaEAnnulla) {
    const std::string riga =
        rigaCredito("L553", 2022, 3, 1, {{&da::TDADETESORES, "150"}, {&da::TDADETESOUTI, "90"}});
    {
        DialogoDiProva p("L553", riga);
        p.dialogo->Input(8)->setText("120.25");
        ASSERT_EQ(p.dialogo->Input(8)->Conferma(), 0);
        p.dialogo->Conferma();
        EXPECT_TRUE(p.dialogo->Changed());
        EXPECT_EQ(pds::dec(p.tele.Buffer(), da::TDADETESORES), dec("120.25"));
        std::string atteso = riga;
        pds::setDec(atteso, da::TDADETESORES, dec("120.25"));
        EXPECT_EQ(p.tele.Buffer(), atteso);
    }
    {
        DialogoDiProva p("L553", riga);
        p.dialogo->Input(8)->setText("1");
        ASSERT_EQ(p.dialogo->Input(8)->Conferma(), 0);
        p.dialogo->Annulla();
        EXPECT_FALSE(p.dialogo->Changed());
        EXPECT_EQ(p.tele.Buffer(), riga);
    }
    {
        DialogoDiProva p("L553", riga);
        p.dialogo->Conferma();
        EXPECT_FALSE(p.dialogo->Changed());
    }
    {
        DialogoDiProva p("L553", riga);
        p.dialogo->show();
        p.dialogo->Input(8)->setText("3");
        ASSERT_EQ(p.dialogo->Input(8)->Conferma(), 0);
        p.dialogo->close();
        EXPECT_FALSE(p.dialogo->Changed());
        EXPECT_EQ(pds::dec(p.tele.Buffer(), da::TDADETESORES), dec("3"));
    }
}

// The gender-parity form: without an amount to date it is 900 twips shorter with neither the
// residual nor the last row; with one it is 450 shorter and the "1%" row stands above the editable
// used exemption, whose label carries the code; for L239 "&Altri incentivi" is hidden.
TEST(DialogoEsonero, RigheDellaParitaDiGenere) {
    const int progetto = [] {
        DialogoDiProva p("L238", rigaCredito("L999", 2024, 3, 1), "L999");
        return p.dialogo->AltezzaTwips();
    }();
    {
        DialogoDiProva p("L238", rigaCredito("L238", 2024, 3, 1, {{&da::TDADETALTINC, "7"}}));
        EXPECT_EQ(p.dialogo->AltezzaTwips(), progetto - 900);
        EXPECT_TRUE(p.dialogo->Etichetta(8)->isHidden());
        EXPECT_TRUE(p.dialogo->Display(5)->isHidden());
        EXPECT_FALSE(p.dialogo->Input(8)->isEnabled());
        EXPECT_EQ(p.dialogo->Etichetta(6)->text().toStdString(), "Esonero utilizzato (L238)");
        EXPECT_TRUE(p.dialogo->PulsanteAltriIncentivi()->isEnabled());
        EXPECT_EQ(p.dialogo->windowTitle().toStdString(),
                  "Esonero contributivo parit\xC3\xA0 di genere art. 5 L. n. 162/2021 (L238)");
    }
    {
        DialogoDiProva p("L239", rigaCredito("L239", 2024, 3, 1,
                                             {{&da::TDADETESOUTINO, "35"},
                                              {&da::TDADETALTINC, "7"},
                                              {&da::TDADETESOUTI, "12"}}));
        DialogoEsonero& f = *p.dialogo;
        EXPECT_EQ(f.AltezzaTwips(), progetto - 450);
        EXPECT_EQ(f.Etichetta(5)->text().toStdString(), "1%");
        EXPECT_EQ(f.AltoTwips(f.Display(5)) + 450, f.AltoTwips(f.Input(6)));
        EXPECT_EQ(f.AltoTwips(f.PulsanteDettaglio()), f.AltoTwips(f.Input(6)));
        EXPECT_TRUE(f.Input(8)->isHidden());
        EXPECT_TRUE(f.PulsanteAltriIncentivi()->isHidden());
        EXPECT_FALSE(f.PulsanteDettaglio()->isHidden());
        f.Input(6)->setText("20");
        ASSERT_EQ(f.Input(6)->Conferma(), 0);
        f.Conferma();
        EXPECT_TRUE(f.Changed());
        EXPECT_EQ(pds::dec(p.tele.Buffer(), da::TDADETESOUTI), dec("20"));
    }
}

// From the menu: the dialog edits the month's row and the section's archive receives it; a
// dialog left with "Annulla" leaves the stored row byte for byte.
TEST(MenuDettaglioEsoneri, IlDialogoRiscriveLaRigaDelMese) {
    MeseEsoneri m(2022, 3);
    m.aggiungi(rigaCredito("L553", 2022, 3, 1, {{&da::TDADETESORES, "150"}}));
    m.archivio();
    const std::string prima = m.registrata(1);
    std::string dialogoAperto;
    impostaEsecuzioneDialoghiEsoneri([&](QDialog& q) {
        auto& f = dynamic_cast<DialogoEsonero&>(q);
        f.Prepara();
        dialogoAperto = f.objectName().toStdString();
        f.Input(8)->setText("99.99");
        ASSERT_EQ(f.Input(8)->Conferma(), 0);
        f.Annulla();
    });
    m.menu.sbApriDettaglioEsonero("L553");
    EXPECT_EQ(dialogoAperto, "frmEsoneroDL104_Dettaglio");
    EXPECT_EQ(m.registrata(1), prima);

    impostaEsecuzioneDialoghiEsoneri([&](QDialog& q) {
        auto& f = dynamic_cast<DialogoEsonero&>(q);
        f.Prepara();
        f.Input(8)->setText("99.99");
        ASSERT_EQ(f.Input(8)->Conferma(), 0);
        f.Conferma();
    });
    m.menu.sbApriDettaglioEsonero("L553");
    std::string atteso = prima;
    pds::setDec(atteso, da::TDADETESORES, dec("99.99"));
    EXPECT_EQ(m.registrata(1), atteso);
}

// A rewrite that fails is told and the dialog comes back on the edited row: confirmed again once
// the archive takes it, the edit is stored; nothing was lost in between.
TEST(MenuDettaglioEsoneri, ScritturaFallitaNonPerdeLaModifica) {
    MeseEsoneri m(2022, 3);
    m.aggiungi(rigaCredito("L553", 2022, 3, 1, {{&da::TDADETESORES, "150"}}));
    m.menu.ArchivioTeleDA(-1);  // the section's archive is not open
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "SCRITTURA:");
    int aperture = 0;
    std::string residuoMostrato;
    impostaEsecuzioneDialoghiEsoneri([&](QDialog& q) {
        auto& f = dynamic_cast<DialogoEsonero&>(q);
        f.Prepara();
        ++aperture;
        if (aperture == 1) {
            f.Input(8)->setText("80");
            ASSERT_EQ(f.Input(8)->Conferma(), 0);
        } else {
            residuoMostrato = f.Input(8)->text().toStdString();
            m.archivio();  // the archive is open again
        }
        f.Conferma();
    });
    m.menu.sbApriDettaglioEsonero("L553");
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(residuoMostrato, "80.00");
    EXPECT_EQ(pds::dec(m.registrata(1), da::TDADETESORES), dec("80"));
}

}  // namespace
}  // namespace kal::desk::editor

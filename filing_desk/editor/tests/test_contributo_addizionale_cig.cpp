// "Dettaglio calcolo contributo addizionale": the periods and workers of an authorisation with
// their sums, the worker pointed out by the worker's window, the development of a worker's base,
// the weeks counted in the rolling window of a period and the frame's caption.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>

#include "filing_desk/editor/frm_contr_addiz_cig.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/ui/testo_qt.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor {
namespace {

// Drives the contribution frame against archives created empty for each test and checks what it
// shows. Records go into cigcongd (one per worker and event month) and cigcongq (counted weeks),
// under a key of filing month, position, authorisation and event month. A record carrying the same
// key values is then handed to the frame together with the names of its key fields, and Form_Load
// fills the grid and the list. The tests read the result through the frame's accessors and move
// the selection to see formulas, weeks and caption follow it. Archives must be filled before the
// frame is opened.
constexpr const char* CIGCONGD = "/usr/lav/0001/cigcongd";
constexpr const char* CIGCONGQ = "/usr/lav/0001/cigcongq";
constexpr const char* AUTORIZZAZIONE = "202450001234";
// Field names separated by bars, in the order year, month, position, authorisation number,
// authorisation date. The worker's test passes other names in this same order, so the position in
// the list gives each name its role.
constexpr const char* MACRO_AZIENDA = "TDAANNO|TDAMESE|TDAMATRINPS|TDACIGAUT|TDACIGAUTDEL";

using testing::dec;

// One worker of one event month as the monthly computation records it.
struct Lavoratore {
    // Amounts are kept as text so that they reach the decimal fields without passing through
    // binary floating point.
    int meseEvento;
    const char* cf;
    const char* cognome;
    const char* nome;
    const char* retribuzione;
    const char* oreEvento;
    const char* oreLavorabili;
    const char* partTime;
    // Number of the development, 1 to 3, matching the index given to fraFormula.
    int formula;
    const char* imponibile;
    const char* contributo;
};

class ContributoAddizionaleCig : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("cigcongd", CIGCONGD);
        testing::creaArchivio("cigcongq", CIGCONGQ);
    }

    // Both layouts share these key fields, so one builder serves both archives. CIG_ANNO and
    // CIG_MESE are the filing month the frame is opened on; CIG_EVANNO and CIG_EVMESE are the
    // event month, which becomes a period of the grid. Callers add their own fields to the
    // returned copy, and may set a key field again to fall outside the authorisation.
    testing::CostruttoreRecord chiave(const char* layout, int meseEvento) const {
        testing::CostruttoreRecord r(layout);
        r.intero("CIG_ANNO", 2024).intero("CIG_MESE", 3).testo("CIG_MATRINPS", prova::POSIZIONE);
        r.testo("CIG_AUTNUM", AUTORIZZAZIONE).data("CIG_AUTDEL", 2024, 1, 8);
        r.intero("CIG_EVANNO", 2024).intero("CIG_EVMESE", meseEvento);
        return r;
    }
    // The ordinary CIG of January and February 2024 of two clerks of 2,150.00 a month in 13
    // pays, one of them part-time at 75 %, at the first rate of 9 %.
    void contributi() {
        // The stored figures agree with each other: 2,150.00 x 13 / 12 / 168 x 40 gives 554.56,
        // and 9 % of that is 49.91. For the part-time worker 2,150.00 x 75 % is 1,612.50, and
        // 1,612.50 x 13 / 12 / 126 x 30 gives 415.92.
        const Lavoratore righe[] = {
            {1, prova::CF, "ROSSI", "MARIO", "2150.00", "40", "168", "0", 1, "554.56", "49.91"},
            {1, prova::CF_ALTRO, "VERDI", "LUIGI", "1612.50", "30", "126", "75000", 3, "415.92",
             "37.43"},
            {2, prova::CF, "ROSSI", "MARIO", "2150.00", "32", "168", "0", 2, "443.65", "39.93"},
        };
        for (const Lavoratore& l : righe) {
            auto r = chiave("cigcongd", l.meseEvento);
            r.testo("CIG_DIPCF", l.cf).testo("CIGD_COGN", l.cognome).testo("CIGD_NOME", l.nome);
            r.decimale("CIGD_IMPO", l.imponibile).decimale("CIGD_PERC", "9");
            r.decimale("CIGD_CONTR", l.contributo).decimale("CIGD_RETRTEOR", l.retribuzione);
            r.decimale("CIGD_NUMMENS", "13000").decimale("CIGD_DIVCONTR", "173");
            r.decimale("CIGD_HHEVE", l.oreEvento).decimale("CIGD_HHLAV", l.oreLavorabili);
            r.decimale("CIGD_PERCPT", l.partTime).intero("CIGD_CODFORM", l.formula);
            // The window of five years that ends with the week of the event's last day.
            if (l.meseEvento == 1)
                r.data("CIGD_QMOB_DA", 2019, 2, 11).data("CIGD_QMOB_A", 2024, 2, 3);
            // A failed ASSERT leaves only this helper, not the test that called it, so later
            // failures in that test may just follow from this one.
            ASSERT_EQ(testing::aggiungiRecord(CIGCONGD, r.dati()), 0);
        }
        // The January event counted an ordinary CIG of March 2023 and a kind the window does not
        // describe, which keeps its stored text.
        auto q1 = chiave("cigcongq", 1);
        // CIG_PROGR tells apart the two records, which otherwise have the same key. Both belong to
        // January, so February has no weeks to list.
        q1.intero("CIG_PROGR", 1).data("CIGQ_DAL", 2023, 3, 1).data("CIGQ_AL", 2023, 3, 31);
        // No description is stored for this kind: the "1 - CIG ordinaria" expected in the list has
        // to come from the number 1.
        q1.intero("CIGQ_TIPOL", 1).testo("CIGQ_AUTNUM", "202350000456").intero("CIGQ_POSINPS", 1);
        q1.intero("CIGQ_UNITOP", 1).decimale("CIGQ_NUMSETT", "4.40");
        auto q2 = chiave("cigcongq", 1);
        q2.intero("CIG_PROGR", 2).data("CIGQ_DAL", 2023, 10, 2).data("CIGQ_AL", 2023, 10, 13);
        q2.intero("CIGQ_TIPOL", 7).testo("CIGQ_DESTIPOL", "7 - Figurativo");
        q2.testo("CIGQ_AUTNUM", "202350000789").decimale("CIGQ_NUMSETT", "2.00");
        for (const auto* q : {&q1, &q2})
            ASSERT_EQ(testing::aggiungiRecord(CIGCONGQ, q->dati()), 0);
    }
    // The kind of authorisation decides how the caption names the window: "1" gives the five-year
    // wording, "4" the two-year one. The other values must equal those written by chiave, or no
    // contribution is found.
    std::unique_ptr<toolbox::AISRecord> autorizzazione(const char* tipo) {
        auto r = a.vuoto(pds::tele_da::tracciato.numeroLayout);
        r->Campo("TDAANNO")->ImpostaIntero(2024);
        r->Campo("TDAMESE")->ImpostaIntero(3);
        r->Campo("TDAMATRINPS")->ImpostaValore(prova::POSIZIONE);
        r->Campo("TDACIGAUT")->ImpostaValore(AUTORIZZAZIONE);
        // The date goes in as a day number and must be the same day as CIG_AUTDEL.
        r->Campo("TDACIGAUTDEL")->ImpostaIntero(core::numeroGiorno(2024, 1, 8));
        r->Campo("TDACIGTIP")->ImpostaValore(tipo);
        return r;
    }
    // Form_Load takes no arguments, so the record, descriptors, company and field names are set
    // before it. The frame is given the address of the record, which callers therefore declare
    // before the frame so that it is destroyed after it. codFis is the name of a field of that
    // record, not a fiscal code.
    std::unique_ptr<frmContrAddizCIG> apri(toolbox::AISRecord& r, const std::string& macro,
                                           const std::string& codFis = "") {
        auto f = std::make_unique<frmContrAddizCIG>();
        f->Record(&r);
        f->Pds(&a.pds);
        f->CodiceAzienda(1);
        f->MacroCampi(macro);
        f->MacroCodFisDip(codFis);
        f->Form_Load();
        return f;
    }
    // A missing label yields "?", so a wrong label name fails the comparison instead of
    // dereferencing null.
    static std::string testo(QLabel* l) { return l != nullptr ? ui::inAnsi(l->text()) : "?"; }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
};

TEST_F(ContributoAddizionaleCig, PeriodiELavoratoriConLeLoroSomme) {
    contributi();
    auto r = autorizzazione("1");
    auto f = apri(*r, MACRO_AZIENDA);
    QTreeWidget& g = *f->HGrid();
    ASSERT_EQ(g.topLevelItemCount(), 2);
    struct Attesa {
        const char* descrizione;
        const char* imponibile;
        const char* aliquota;
        const char* contributo;
    };
    // A period adds up bases and contributions but not rates: January has 554.56 + 415.92 = 970.48
    // and 49.91 + 37.43 = 87.34, while its rate stays 9,000.
    const std::pair<Attesa, std::vector<Attesa>> attese[] = {
        {{"Periodo: Gennaio/2024", "970,48", "9,000", "87,34"},
         {{"ROSSI MARIO", "554,56", "9,000", "49,91"},
          {"VERDI LUIGI", "415,92", "9,000", "37,43"}}},
        {{"Periodo: Febbraio/2024", "443,65", "9,000", "39,93"},
         {{"ROSSI MARIO", "443,65", "9,000", "39,93"}}},
    };
    for (int p = 0; p < 2; ++p) {
        const QTreeWidgetItem* gruppo = g.topLevelItem(p);
        const auto& [totale, righe] = attese[p];
        const auto verifica = [](const QTreeWidgetItem* riga, const Attesa& e) {
            EXPECT_EQ(frmContrAddizCIG::Cella(riga, frmContrAddizCIG::COL_DESCRIZIONE),
                      e.descrizione);
            EXPECT_EQ(frmContrAddizCIG::Cella(riga, frmContrAddizCIG::COL_IMPONIBILE),
                      e.imponibile);
            EXPECT_EQ(frmContrAddizCIG::Cella(riga, frmContrAddizCIG::COL_PERCENTUALE), e.aliquota);
            EXPECT_EQ(frmContrAddizCIG::Cella(riga, frmContrAddizCIG::COL_CONTRIBUTO),
                      e.contributo);
        };
        verifica(gruppo, totale);
        // The COL_ constants count from 1, as Cella expects, while Qt counts columns from 0; hence
        // the - 1 wherever an item is asked directly.
        EXPECT_TRUE(gruppo->font(frmContrAddizCIG::COL_DESCRIZIONE - 1).bold());
        ASSERT_EQ(gruppo->childCount(), static_cast<int>(righe.size()));
        for (int w = 0; w < gruppo->childCount(); ++w)
            verifica(gruppo->child(w), righe[static_cast<std::size_t>(w)]);
    }
    // The grand total adds the periods alone, 87.34 + 39.93; adding the worker rows as well would
    // double it.
    EXPECT_EQ(f->TotaleContributi(), dec("127.27"));
    EXPECT_EQ(testo(f->KalDisplay(0)), "127,27");
    // From the company's row: no worker pointed out, row 1 selected, its period's weeks listed.
    EXPECT_EQ(g.currentItem(), g.topLevelItem(0));
    // An item without a background of its own has the style NoBrush, which here means the row is
    // not highlighted.
    EXPECT_EQ(
        g.topLevelItem(0)->child(0)->background(frmContrAddizCIG::COL_DESCRIZIONE - 1).style(),
        Qt::NoBrush);
    KalListView& settimane = *f->Lista();
    ASSERT_EQ(settimane.RowCount(), 2);
    EXPECT_EQ(ui::inAnsi(settimane.item(0, 0)->text()), "01/03/2023");
    EXPECT_EQ(ui::inAnsi(settimane.item(0, 2)->text()), "1 - CIG ordinaria");
    EXPECT_EQ(ui::inAnsi(settimane.item(1, 2)->text()), "7 - Figurativo");
    // 4.40 + 2.00, the weeks of both January records.
    EXPECT_EQ(f->TotaleSettimane(), dec("6.40"));
    // On opening the frame keeps its design caption and no development shows.
    EXPECT_EQ(ui::inAnsi(f->fraQMobile()->title()), "Quinquennio mobile");
    // The frame is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the group would appear once the frame did.
    for (int c = 1; c <= 3; ++c)
        EXPECT_FALSE(f->fraFormula(c)->isVisibleTo(f.get())) << c;
}

TEST_F(ContributoAddizionaleCig, SelezioneSviluppoDellImponibileEFinestraMobile) {
    // Called once, outside the loop: both kinds of authorisation read the same records, and a
    // second call would add the same keys again.
    contributi();
    // A solidarity-fund authorisation counts its weeks over two years.
    for (const char* tipo : {"1", "4"}) {
        SCOPED_TRACE(std::string("tipologia ") + tipo);
        auto r = autorizzazione(tipo);
        auto f = apri(*r, MACRO_AZIENDA);
        QTreeWidget& g = *f->HGrid();
        const std::string finestra = std::string(tipo) == "4" ? "Biennio" : "Quinquennio";
        // The part-time worker of January: the third formula with the percentage three times.
        f->SelezionaRiga(g.topLevelItem(0)->child(1));
        EXPECT_TRUE(f->fraFormula(3)->isVisibleTo(f.get()));
        EXPECT_FALSE(f->fraFormula(1)->isVisibleTo(f.get()));
        // The percentage shows in its stored form, 75000 for 75 %, unlike the pay below, which is
        // formatted.
        for (const char* l : {"lblPercPT3_L", "lblPercPT3_1", "lblPercPT3_2"})
            EXPECT_EQ(testo(f->Etichetta(l)), "75000") << l;
        EXPECT_EQ(testo(f->Etichetta("lblRetrTeor3")), "1.612,50");
        EXPECT_EQ(testo(f->Etichetta("lblDivContr3_2")), "173");
        EXPECT_EQ(testo(f->Etichetta("lblDiffAccr3")), "415,92");
        EXPECT_EQ(ui::inAnsi(f->fraQMobile()->title()),
                  finestra + " mobile (dal 11/02/2019 al 03/02/2024)");
        // The February period: no development, its weeks (none recorded), its window unknown.
        f->SelezionaRiga(g.topLevelItem(1));
        // Coming straight after a January worker, this selection also proves that the earlier
        // formula, weeks and window dates are cleared and do not linger.
        for (int c = 1; c <= 3; ++c)
            EXPECT_FALSE(f->fraFormula(c)->isVisibleTo(f.get())) << c;
        EXPECT_EQ(f->Lista()->RowCount(), 0);
        EXPECT_EQ(f->TotaleSettimane(), core::Dec{});
        EXPECT_EQ(ui::inAnsi(f->fraQMobile()->title()), finestra + " mobile");
        // The monthly formula of February's worker.
        f->SelezionaRiga(g.topLevelItem(1)->child(0));
        EXPECT_TRUE(f->fraFormula(2)->isVisibleTo(f.get()));
        EXPECT_EQ(testo(f->Etichetta("lblHHEve2")), "32");
        EXPECT_EQ(testo(f->Etichetta("lblDiffAccr2")), "443,65");
    }
}

TEST_F(ContributoAddizionaleCig, DalLavoratoreLeSueRigheInEvidenza) {
    contributi();
    // The record has another layout and other field names than the company's; the frame reaches
    // the key only through the names passed to apri.
    auto r = a.vuoto(pds::tele_rv::tracciato.numeroLayout);
    r->Campo("TRVANNO")->ImpostaIntero(2024);
    r->Campo("TRVMESE")->ImpostaIntero(3);
    r->Campo("TRVMATRINPS")->ImpostaValore(prova::POSIZIONE);
    r->Campo("TRVCFDIP")->ImpostaValore(prova::CF_ALTRO);
    // The worker's window names its own number and date fields: here two fields of the row
    // that hold them.
    r->AggiungiCampo("NUMAUT", 0, r->Lunghezza(), 15, 15, 0);
    r->AggiungiCampo("DATAUT", 2, r->Lunghezza(), 4, 10, 0);
    // The number is set as text and the date as a day number, the same two forms used for
    // TDACIGAUT and TDACIGAUTDEL.
    r->Campo("NUMAUT")->ImpostaValore(AUTORIZZAZIONE);
    r->Campo("DATAUT")->ImpostaIntero(core::numeroGiorno(2024, 1, 8));
    auto f = apri(*r, "TRVANNO|TRVMESE|TRVMATRINPS|NUMAUT|DATAUT", "TRVCFDIP");
    QTreeWidget& g = *f->HGrid();
    // VERDI has a row in January only, the second under that period, so this is the one row that
    // can be pointed out.
    const QTreeWidgetItem* verdi = g.topLevelItem(0)->child(1);
    EXPECT_EQ(g.currentItem(), verdi);
    EXPECT_TRUE(g.topLevelItem(0)->isExpanded());
    EXPECT_EQ(verdi->background(frmContrAddizCIG::COL_CONTRIBUTO - 1).color(),
              QColor(156, 192, 228));
    // The colleague in the same period keeps a plain background: the highlight follows the fiscal
    // code, not the period.
    EXPECT_EQ(g.topLevelItem(0)->child(0)->background(frmContrAddizCIG::COL_CONTRIBUTO - 1).style(),
              Qt::NoBrush);
}

TEST_F(ContributoAddizionaleCig, SenzaContributiLaGrigliaEVuota) {
    // Only another authorisation's record.
    auto altra = chiave("cigcongd", 1);
    // Setting CIG_AUTNUM again replaces the value from chiave. Month, position and date still
    // match, so the authorisation number alone must exclude the record.
    altra.testo("CIG_AUTNUM", "202450009999").testo("CIG_DIPCF", prova::CF);
    ASSERT_EQ(testing::aggiungiRecord(CIGCONGD, altra.dati()), 0);
    auto r = autorizzazione("1");
    auto f = apri(*r, MACRO_AZIENDA);
    EXPECT_EQ(f->HGrid()->topLevelItemCount(), 0);
    // With no rows to select, the grid is also kept from taking the keyboard focus.
    EXPECT_EQ(f->HGrid()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f->TotaleContributi(), core::Dec{});
    EXPECT_EQ(f->Lista()->RowCount(), 0);
    // Opening the frame, even on nothing, does not count as a modification.
    EXPECT_FALSE(f->Changed());
}

}  // namespace
}  // namespace kal::desk::editor

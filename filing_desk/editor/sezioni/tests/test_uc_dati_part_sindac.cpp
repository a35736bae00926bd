// The union officials' contributions: rows "A" of the worker's month listed and kept through
// their window, which checks the year, the period within it, the taxable amount and, for the
// declared month only, the contribution; the month before lists the rows without it. The dock
// workers' section beside it: three fields of the month, no rule.

#include <gtest/gtest.h>

#include <QApplication>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/cornice_sezione.hpp"
#include "filing_desk/editor/sezioni/frm_contribuzione_sindacalisti.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sindac.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

using Difetti = std::vector<std::pair<int, std::string>>;

// Gives the day number as text, the form in which a date field is set directly on a record. What
// is typed into a window is written dd/mm/yyyy instead.
std::string giorno(int anno, int mese, int g) {
    return std::to_string(core::numeroGiorno(anno, mese, g));
}

// Mario Rossi's special-data record of March 2024 (or of the month before, kind "PP").
class SezioneSindacalisti : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        padre = a.teleP();
    }
    // The hook lives in an object shared by the sections, so a function left there would answer
    // the windows opened by the next test.
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    // A union row of the worker's March 2024 (or another month's), with its values.
    void riga(const char* tipo, long progressivo, const char* anno, const char* imponibile,
              const char* contributo, const char* mese = "3") {
        auto r = a.vuoto(7);
        // The explicit std::pair of the first element fixes the type of the list; the plain braces
        // after it are converted to that type.
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", mese},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", prova::CF},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"},
                                   {"TSCSANNO", anno},
                                   {"TSCSIMPONIB", imponibile},
                                   {"TSCSCONTR", contributo}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        // The progressive tells apart rows that share the other key fields, so a caller storing
        // two rows of one kind and month must give different numbers.
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("tele_s", *r);
    }
    // The section is hosted on whatever record padre holds at this moment, so a test that wants
    // the previous month's record must replace padre first.
    std::unique_ptr<ucDatiPart_Sindac> sezione(int32_t periodo = 0) {
        auto s = std::make_unique<ucDatiPart_Sindac>();
        s->Periodo(periodo);
        a.ospita(*s, *padre);
        return s;
    }

    // The environment comes first so that it outlives the record taken from it.
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> padre;
};

// Goes through a row's whole life: listed, added through the window, read back from the archive,
// then cleared. Of the three rows stored at the start just the first belongs to the list, since
// the second differs by month and the third by kind.
TEST_F(SezioneSindacalisti, RigheADelMeseEUnaNuovaConIlSuoContributo) {
    EXPECT_NE(
        dynamic_cast<ucDatiPart_Sindac*>(creaSezione(fnClasseSezione("DatiPart_Sindac_C")).get()),
        nullptr);
    // The amounts agree with the 33% rate: 28,000.00 x 33% = 9,240.00.
    riga("AC", 1, "2023", "28000.00", "9240.00");
    riga("AC", 2, "2023", "1500.00", "495.00", "2");  // February's row of the same worker
    riga("BC", 3, "2023", "700.00", "");              // a pre-1995 funds' union row
    auto s = sezione();
    // The reference is kept across the insertion below, where the same list object is expected to
    // show the new row.
    KalListView& lista = *s->Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 1);
    EXPECT_EQ(prova::celleRiga(lista, 0)[3], "28000.00");
    EXPECT_EQ(prova::celleRiga(lista, 0)[4], "9240.00");
    EXPECT_FALSE(lista.isColumnHidden(4));
    // The parent record's own fields were not touched: the row in tele_s is what makes the section
    // count as filled.
    EXPECT_TRUE(s->AltriCampiCompilati(*padre));
    // Returns the next free number, not the last used: the highest "AC" progressive of March is 1,
    // so 2. The "BC" row numbered 3 doesn't push it to 4.
    EXPECT_EQ(s->fnCercaUltimoRigo(), 2) << "numbered among the month's A rows only";
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
    // A union official's leave of 2023 from 1 January to 30 June: 15,000.00 of further pay, on
    // which the contribution at the pension fund's 33% is 15,000.00 x 33% = 4,950.00.
    const std::string marca = padre->Campo("TMPBROWSE")->Valore();
    // Takes the place of the window's modal loop: the section prepares the window and hands it
    // over here, and the function plays the user. It must be set before the button is pressed, and
    // its checks run during that press.
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Contribuzione sindacalisti");
        // The row's kind and progressive are already in the record when the window opens; the user
        // types neither.
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "AC");
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 2);
        EXPECT_FALSE(d.KalInput(4)->isHidden());
        // The inputs are 0 year, 1 "Dal", 2 "Al", 3 taxable amount, 4 contribution. "Dal" has to
        // be typed before "Al", which stays disabled until the start date is there.
        prova::digita(d.KalInput(0), "2023");
        prova::digita(d.KalInput(1), "01/01/2023");
        prova::digita(d.KalInput(2), "30/06/2023");
        prova::digita(d.KalInput(3), "15000.00");
        prova::digita(d.KalInput(4), "4950.00");
        // Runs the window's checks and, as no level 2 fault is found, writes the row.
        d.Conferma();
    };
    s->Elenco(0).ButtonClick("Nuovo");
    ASSERT_EQ(lista.RowCount(), 2);
    // The list shows dates as dd/mm/yyyy, while the archive holds the same dates as day numbers,
    // compared further down.
    EXPECT_EQ(
        prova::celleRiga(lista, 1),
        (std::vector<std::string>{"2023", "01/01/2023", "30/06/2023", "15000.00", "4950.00"}));
    EXPECT_EQ(lista.SelectedRow(), 0) << "the section selects no row";
    // Adding a row gives the parent record a new marker, although the row itself is stored in
    // another archive.
    EXPECT_NE(padre->Campo("TMPBROWSE")->Valore(), marca);
    // The stored row, read back by its names.
    toolbox::AISArchivio arc;
    // Read through a separate opening and a fresh record, so the values checked come from the
    // archive and not from what the window still holds.
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_s", 1, 1, 0));
    auto letta = a.vuoto(7);
    letta->ImpostaNumeroArchivio(arc.NumeroArchivio());
    // These eight fields are the row's key; the values to be verified are left out so that the
    // read has to supply them.
    for (const auto& [n, v] : {std::pair{"TSTR_PER", "AC"},
                               {"TSANNO", "2024"},
                               {"TSMESE", "3"},
                               {"TSMATRINPS", prova::POSIZIONE},
                               {"TSCFDIP", prova::CF},
                               {"TSNUMELE", "1"},
                               {"TSDATRET", "1"},
                               {"TSPROREC", "2"}})
        letta->Campo(n)->ImpostaValore(v);
    // Zero means the row was found. It is fatal, since the comparisons below would otherwise look
    // at an unread record.
    ASSERT_EQ(letta->Refresh(), 0);
    EXPECT_EQ(letta->Campo("TSCSDAL")->Intero(), core::numeroGiorno(2023, 1, 1));
    EXPECT_EQ(letta->Campo("TSCSAL")->Intero(), core::numeroGiorno(2023, 6, 30));
    EXPECT_EQ(letta->Campo("TSCSIMPONIB")->Decimale().testo(2), "15000.00");
    EXPECT_EQ(letta->Campo("TSCSCONTR")->Decimale().testo(2), "4950.00");
    // Clearing the worker's data takes the month's A rows and leaves the others.
    s->IUCGest_OnAzzeraCampi(*padre);
    // Three rows were stored and one was added, four in all. Clearing takes the two "AC" rows of
    // March and leaves February's row and the "BC" one.
    EXPECT_EQ(a.conta("tele_s"), 2);
}

TEST_F(SezioneSindacalisti, IlMesePrecedenteNonMostraNeChiedeIlContributo) {
    // The parent is replaced before the section is created, and the row's kind changes with it:
    // "AP" goes with the "PP" record as "AC" does with the declared month.
    padre = a.teleP("PP");
    // The row does hold a contribution, so the hidden column below depends on the period and not
    // on missing data.
    riga("AP", 1, "2023", "28000.00", "9240.00");
    auto s = sezione(1);
    KalListView& lista = *s->Elenco(0).lista;
    ASSERT_EQ(lista.RowCount(), 1);
    EXPECT_TRUE(lista.isColumnHidden(4));
    EXPECT_TRUE(s->AltriCampiCompilati(*padre));
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        // The section passes its period on to the window, which hides the input in the same way as
        // the list hides its column.
        EXPECT_TRUE(d.KalInput(4)->isHidden());
        prova::digita(d.KalInput(0), "2023");
        prova::digita(d.KalInput(1), "01/07/2023");
        prova::digita(d.KalInput(2), "31/12/2023");
        prova::digita(d.KalInput(3), "12000.00");
        // Confirmed with the contribution left empty: for this period its absence is not even a
        // level 1 message.
        EXPECT_TRUE(prova::confermaConLog(d).empty());
    };
    s->Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(lista.RowCount(), 2);
}

TEST_F(SezioneSindacalisti, IControlliDellaRiga) {
    toolbox::AISArchivio teleS;
    // The opening lasts for the whole test: the records below carry its archive number, and the
    // window writes and deletes through it.
    ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    struct Caso {
        const char* descrizione;
        const char* anno;
        // Day numbers as text, or empty for a date not given.
        std::string dal, al;
        const char* imponibile;
        const char* contributo;
        int32_t periodo;
        Difetti attesi;
        int fuoco;  // the input of the first fault, -1 none
    };
    // A level 2 fault ends the checks: without the year, the missing "Al" and amounts are not
    // mentioned. Level 1 faults add up instead. When "Dal" is empty "Al" is not asked for, as its
    // input is closed; with "Dal" given, a missing "Al" is reported. Both dates must fall in the
    // row's year: 1 December 2022 against 2023 faults "Dal". In the inverted case both are in
    // 2023, so the order alone can fail.
    const Caso casi[] = {
        {"senza anno", "", giorno(2023, 1, 1), "", "", "", 0, {{2, "Anno: campo obbligatorio"}}, 0},
        {"date invertite",
         "2023",
         giorno(2023, 6, 30),
         giorno(2023, 1, 1),
         "100.00",
         "33.00",
         0,
         {{2, "Al: data non valida"}},
         2},
        {"dal di un altro anno",
         "2023",
         giorno(2022, 12, 1),
         giorno(2023, 1, 31),
         "100.00",
         "33.00",
         0,
         {{2, "Dal: anno della data non valido"}},
         1},
        {"al di un altro anno",
         "2023",
         giorno(2023, 12, 1),
         giorno(2024, 1, 31),
         "100.00",
         "33.00",
         0,
         {{2, "Al: anno della data non valido"}},
         2},
        {"senza periodo ne importi",
         "2023",
         "",
         "",
         "",
         "",
         0,
         {{1, "Dal: campo obbligatorio"},
          {1, "Imponibile: campo obbligatorio"},
          {1, "Contributo: campo obbligatorio"}},
         1},
        {"senza al",
         "2023",
         giorno(2023, 1, 1),
         "",
         "100.00",
         "33.00",
         0,
         {{1, "Al: campo obbligatorio"}},
         2},
        {"mese precedente senza contributo",
         "2023",
         giorno(2023, 1, 1),
         giorno(2023, 1, 31),
         "100.00",
         "",
         1,
         {},
         -1},
        {"completa", "2023", giorno(2023, 1, 1), giorno(2023, 1, 31), "100.00", "33.00", 0, {}, -1},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        auto r = a.vuoto(7);
        r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        r->Campo("TSTR_PER")->ImpostaValore("AC");
        // A new number for each case gives each row its own key, whether or not the earlier one
        // was written.
        r->Campo("TSPROREC")->ImpostaIntero(++progressivo);
        // The pair's types are written out because the table mixes C strings with std::string, and
        // the first element decides for the rest.
        for (const auto& [n, v] : {std::pair<const char*, std::string>{"TSCSANNO", k.anno},
                                   {"TSCSDAL", k.dal},
                                   {"TSCSAL", k.al},
                                   {"TSCSIMPONIB", k.imponibile},
                                   {"TSCSCONTR", k.contributo}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        frmContribuzioneSindacalisti d;
        // Period, record and new-row state are set before the window is shown and confirmed. The
        // window is declared after the record, so it is destroyed first.
        d.Periodo(k.periodo);
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        // A fault of level 2 keeps the window open and the row unwritten.
        const bool bloccante = !k.attesi.empty() && k.attesi[0].first == 2;
        // Level 1 messages don't stop the writing: "senza al" logs one and is still accepted.
        EXPECT_EQ(d.result() == QDialog::Accepted, !bloccante);
        if (bloccante) {
            // focusWidget() is the window's own focus child, so the comparison doesn't need the
            // window to be the active one.
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
        } else {
            // The accepted row was written, so it is removed before the next case.
            r->Delete();
        }
    }
    // "Al" is open only once "Dal" is given; emptying "Dal" empties it.
    auto r = a.vuoto(7);
    r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
    // A state the window itself doesn't let a user build, an end date with no start, set directly
    // on the record to see what opening does with it.
    r->Campo("TSCSAL")->ImpostaValore(giorno(2023, 3, 31));
    frmContribuzioneSindacalisti d;
    d.Record(r.get());
    d.show();
    // The field of the record is emptied, not just the text of the input.
    EXPECT_TRUE(r->Campo("TSCSAL")->Vuoto());
    EXPECT_FALSE(d.KalInput(2)->isEnabled());
    prova::digita(d.KalInput(1), "01/03/2023");
    EXPECT_TRUE(d.KalInput(2)->isEnabled());
    prova::digita(d.KalInput(2), "31/03/2023");
    // Here the start date is taken away after a valid end date was typed; the effect must be the
    // same as on opening.
    prova::digita(d.KalInput(1), "");
    EXPECT_TRUE(r->Campo("TSCSAL")->Vuoto());
    EXPECT_FALSE(d.KalInput(2)->isEnabled());
}

// The dock workers' fund of the month: pensionable pay, paid and useful days as typed.
TEST(SezionePortuali, TreCampiDelMeseSenzaRegole) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    for (const char* nodo : {"DatiPart_Portuali_C", "DatiPart_Portuali_P"}) {
        SCOPED_TRACE(nodo);
        // The record's kind follows the node: period 1 for the "_P" node gives "PP", otherwise
        // "PC".
        auto record = a.teleP(fnPeriodoSezione(nodo) == 1 ? "PP" : "PC");
        auto creata = creaSezione(fnClasseSezione(nodo));
        // The class is reached through its base, and NomeClasse() then identifies it. The pointer
        // doesn't own the section; creata does.
        auto* s = dynamic_cast<SectionFrame*>(creata.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->NomeClasse(), "ucDatiPart_Portuali");
        s->Periodo(fnPeriodoSezione(nodo));
        cValidate vuota;
        a.ospita(*s, *record);
        // With nothing typed yet the section is already valid, so none of the three fields is
        // mandatory.
        EXPECT_TRUE(s->IUCGest_Validate(vuota));
        // 22 paid days of March, 1,980.00 of pensionable pay, 22 useful days.
        prova::digita(s->KalInput(0), "1980.00");
        prova::digita(s->KalInput(1), "22");
        prova::digita(s->KalInput(2), "22");
        EXPECT_EQ(record->Campo("TPPORRETPEN")->Decimale().testo(2), "1980.00");
        EXPECT_EQ(record->Campo("TPPORGGRET")->Valore(), "22");
        EXPECT_EQ(record->Campo("TPPORGGUTI")->Valore(), "22");
        cValidate v;
        EXPECT_TRUE(s->IUCGest_Validate(v));
        EXPECT_TRUE(v.Log().messaggi().empty());
        // Still false with all three fields filled: values on the month's own record don't make
        // this section count as filled.
        EXPECT_FALSE(s->AltriCampiCompilati(*record));
    }
    // A record the monthly computation wrote before the days had their place holds zeros there,
    // and reads them empty.
    auto vecchio = a.teleP();
    // The buffer keeps its length and has each byte set to zero, which is not the digit "0": the
    // day fields must read as empty, not as zero days.
    vecchio->ImpostaBuffer(std::string(vecchio->Buffer().size(), '\0'));
    EXPECT_TRUE(vecchio->Campo("TPPORGGRET")->Vuoto());
    EXPECT_TRUE(vecchio->Campo("TPPORGGUTI")->Vuoto());
}

}  // namespace
}  // namespace kal::desk::editor

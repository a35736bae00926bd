// The sport and entertainment worker's pay: the ordinary ("O") and special ("P") pay rows of
// tele_s listed under his special-data record of the month, added through their dialogs and
// stored where the UniEmens file reads them; the dialogs' checks and code descriptions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <initializer_list>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_retr_sport_spet.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sport_spet.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

using Difetti = std::vector<std::pair<int, std::string>>;

// The worker's special-data record of March 2024 and his pay rows.
class SportSpettacolo : public ::testing::Test {
  protected:
    // The archive is created before it is opened. If the opening fails, the assertion in SetUp
    // keeps the test's body from running.
    void SetUp() override {
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        padre = a.teleP();
        ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    }
    // The hooks set below capture locals of their test by reference, so one left in place would
    // reach variables that no longer exist.
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    // A row of the worker's month with its key, the progressive and the values by field name;
    // bound to the open archive, not stored.
    toolbox::AISRecord* riga(const char* tipo, long progressivo,
                             std::initializer_list<std::pair<const char*, const char*>> valori) {
        // The fixture owns the row and the caller gets a plain pointer. It stays valid until the
        // test ends: when the vector grows it moves the owning pointers, not the records.
        righe.push_back(a.vuoto(7));
        toolbox::AISRecord* r = righe.back().get();
        r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        // The key fields are set as they stand, without the date conversion applied to the
        // caller's values.
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", prova::CF},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"}})
            EXPECT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        // Runs after the key, so a value given here for a key field would replace the one set
        // above.
        for (const auto& [n, v] : valori)
            EXPECT_TRUE(r->Campo(n)->ImpostaValore(giorno(n, v))) << n;
        return r;
    }
    // A date written "ddmmyyyy" as the day number the row stores; any other value as it is.
    static std::string giorno(const std::string& campo, const std::string& valore) {
        // Both conditions are needed: the name must contain "DAT" and the value must have eight
        // characters. An empty date therefore goes through unchanged and stays empty.
        if (campo.find("DAT") == std::string::npos || valore.size() != 8) return valore;
        // "31032024" is cut into year 2024 (from position 4), month 03 (from position 2) and day
        // 31 (from position 0), the order numeroGiorno takes them in.
        return std::to_string(core::numeroGiorno(std::stoi(valore.substr(4)),
                                                 std::stoi(valore.substr(2, 2)),
                                                 std::stoi(valore.substr(0, 2))));
    }
    // Stores the row as the computation would have.
    void salva(toolbox::AISRecord* r) { a.aggiungi("tele_s", *r); }
    // The stored row of that kind and progressive, read back by its key.
    std::unique_ptr<toolbox::AISRecord> letta(const char* tipo, long progressivo) {
        auto r = a.vuoto(7);
        // Built just for its key: its buffer is copied into the record to be read, and the values
        // are left empty so that the archive has to supply them.
        toolbox::AISRecord* chiave = riga(tipo, progressivo, {});
        // This opening ends with the function. The returned record is good for reading its fields,
        // not for going back to the archive.
        toolbox::AISArchivio arc;
        EXPECT_TRUE(arc.OpenTable("/usr/lav/0001/tele_s", 1, 1, 0));
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->ImpostaBuffer(chiave->Buffer());
        // Zero means found. It is not fatal, so after a failure the caller's own comparisons also
        // run, on the bare key.
        EXPECT_EQ(r->Refresh(), 0);
        return r;
    }

    // The environment and the open archive are declared before the records, so the records are
    // destroyed first.
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    // The archive the rows of the dialogs' checks are written to.
    toolbox::AISArchivio teleS;
    std::unique_ptr<toolbox::AISRecord> padre;
    std::vector<std::unique_ptr<toolbox::AISRecord>> righe;
};

// An orchestra player's March: 1 to 31 March, 26 days worked, 26 useful days (2600 hundredths),
// 2,380.00 of ordinary pay; and a thirteenth-month special pay of 198.33 for March.
constexpr std::initializer_list<std::pair<const char*, const char*>> ORDINARIA = {
    {"TSTIPRET", "RN"},           {"TSORDGGLAV", "26"},          {"TSORDGGUTI", "2600"},
    {"TSORDDATINI", "01032024"}, {"TSORDDATFIN", "31032024"}, {"TSORDIMPRET", "2380.00"}};

// Follows both lists from stored rows to shortcut, window, new row and archive, and then the
// clearing of the month.
TEST_F(SportSpettacolo, ElenchiDelMeseERigheNuoveDoveLeLeggeIlFile) {
    salva(riga("OC", 1, ORDINARIA));
    salva(riga("PC", 1, {{"TSSPECCAUS", "TR"}, {"TSSPECIMP", "198.33"},
                         {"TSSPECDATINI", "01032024"}, {"TSSPECDATFIN", "31032024"}}));
    // Same month and progressive as the first row; just the second letter of the kind keeps it out
    // of the list.
    salva(riga("OP", 1, ORDINARIA));                // a row of the previous month's record
    salva(riga("DC", 1, {{"TSCSANNO", "2023"}}));  // arrears of the same month
    ucDatiPart_SportSpet s;
    auto mtele = a.mtele();
    // The month's record is handed over by property name before the section is hosted; the special
    // pay window gets this same object later.
    ASSERT_TRUE(s.ImpostaProprieta("RecordMTele", mtele.get()));
    a.ospita(s, *padre);
    // List 0 is ordinary pay and list 1 special pay; fnCercaUltimoRigo takes the same index.
    ASSERT_EQ(s.NumeroElenchi(), 2);
    KalListView& ordinaria = *s.Elenco(0).lista;
    ASSERT_EQ(ordinaria.RowCount(), 1);
    // Useful days appear as stored, in hundredths: 2600 for 26 days.
    EXPECT_EQ(
        prova::celleRiga(ordinaria, 0),
        (std::vector<std::string>{"RN", "26", "2600", "01/03/2024", "31/03/2024", "2380.00"}));
    KalListView& speciale = *s.Elenco(1).lista;
    ASSERT_EQ(speciale.RowCount(), 1);
    // The six columns of the classification come first, empty for this row.
    EXPECT_EQ(prova::celleRiga(speciale, 0),
              (std::vector<std::string>{"", "", "", "", "", "", "TR", "198.33", "01/03/2024",
                                        "31/03/2024"}));
    // One "PC" row numbered 1 exists, so the next number is 2.
    EXPECT_EQ(s.fnCercaUltimoRigo(1), 2);

    // Shift+F8: a bonus paid in March, 500.00, in the special-pay dialog, which keeps the
    // worker's month record.
    int aperti = 0;
    // Plays the user in place of the modal loop. It also counts its calls: if the shortcut opened
    // nothing, the checks in here would not run and would report nothing, and the count is what
    // reveals it.
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
        ++aperti;
        EXPECT_EQ(d.windowTitle().toStdString(), "Retribuzione speciale");
        auto* speciale = dynamic_cast<frmInsModRetrSpec*>(&d);
        // Fatal for this function alone: on a wrong window type it returns before the pointer is
        // used, and the test goes on after KeyUp.
        ASSERT_NE(speciale, nullptr);
        // Compares addresses: the window must work on the very record given to the section, not on
        // a copy.
        EXPECT_EQ(speciale->RecordMTele(), mtele.get());
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "PC");
        // The number announced by fnCercaUltimoRigo is already in the record, along with the kind.
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 2);
        prova::digita(d.KalInput(2), "GR");
        // The description follows the code as soon as it is typed, before any confirmation.
        EXPECT_EQ(speciale->Label(2)->text().toStdString(), "Gratificazioni varie");
        // Input 3 is the amount, 4 the start date and 5 the end date.
        prova::digita(d.KalInput(3), "500.00");
        prova::digita(d.KalInput(4), "01/03/2024");
        prova::digita(d.KalInput(5), "31/03/2024");
        d.Conferma();
    };
    // Taken before the key press, to compare with the marker after the row is added.
    const std::string marca = padre->Campo("TMPBROWSE")->Valore();
    // 119 is the key code of F8, and the modifier picks the list: Shift for special pay, Control
    // for ordinary pay. The result is true when the section handled the key.
    EXPECT_TRUE(s.KeyUp(119, Qt::ShiftModifier));
    EXPECT_EQ(aperti, 1);
    ASSERT_EQ(speciale.RowCount(), 2);
    // Column 7 is the amount: columns 0 to 5 are the classification and 6 is the cause.
    EXPECT_EQ(speciale.item(1, 7)->text().toStdString(), "500.00");
    EXPECT_NE(padre->Campo("TMPBROWSE")->Valore(), marca);
    // The file's rule reads the stored row under its own names: cause, amount and period.
    auto p = letta("PC", 2);
    EXPECT_EQ(p->Campo("TSP_CAUSALE")->Valore(), "GR");
    EXPECT_EQ(p->Campo("TSP_IMPORTO")->Decimale().testo(2), "500.00");
    // The two names are compared with each other, so the test needs no day number worked out by
    // hand.
    EXPECT_EQ(p->Campo("TS_DATA_INIZIO_P")->Valore(), p->Campo("TSSPECDATINI")->Valore());

    // Ctrl+F8: a second ordinary period, 10 days worked, 8.5 useful days, 820.00.
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
        ++aperti;
        EXPECT_EQ(d.windowTitle().toStdString(), "Retribuzione ordinaria");
        // Control+F8 reaches the other list, so the kind is "OC" and the window a different one.
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "OC");
        prova::digita(d.KalInput(0), "P6");
        prova::digita(d.KalInput(2), "10");
        // 8.5 useful days are typed in hundredths, 850; the days worked just above are whole days.
        prova::digita(d.KalInput(3), "850");
        // Inputs 16, 17 and 18 are the start date, the end date and the amount.
        prova::digita(d.KalInput(16), "18/03/2024");
        prova::digita(d.KalInput(17), "27/03/2024");
        prova::digita(d.KalInput(18), "820.00");
        d.Conferma();
    };
    EXPECT_TRUE(s.KeyUp(119, Qt::ControlModifier));
    EXPECT_EQ(aperti, 2);
    ASSERT_EQ(ordinaria.RowCount(), 2);
    // Progressive 2 again, as for the special row: each kind has its own numbering.
    auto o = letta("OC", 2);
    EXPECT_EQ(o->Campo("TS_GIORNI_PERIODO")->Intero(), 10);
    EXPECT_EQ(o->Campo("TSO_CENTESIMI_GIORNI")->Intero(), 850);
    EXPECT_EQ(o->Campo("TS_IMPORTO")->Decimale().testo(2), "820.00");
    // The type typed in input 0, read back under the file's name for it.
    EXPECT_EQ(o->Campo("TS_277")->Valore(), "P6");
    // Clearing the worker's data removes both lists' rows of the month, no other row.
    s.IUCGest_OnAzzeraCampi(*padre);
    // Four rows stored and two added make six. The two "OC" and two "PC" rows go, while the "OP"
    // and "DC" rows stay.
    EXPECT_EQ(a.conta("tele_s"), 2);
}

// The rows carry no pay type and no amount, so the accepted cases also show that the window asks
// for neither.
TEST_F(SportSpettacolo, ControlliDellaRetribuzioneOrdinaria) {
    struct Caso {
        const char* descrizione;
        // Hundredths of a day, as text, set directly on the record.
        const char* utili;
        const char* inizio;
        const char* fine;
        Difetti attesi;
        int fuoco;  // the input of the first fault, -1 none
    };
    const char* fuoriScala = "Giorni utili: valore non valido (deve essere compreso tra 0 e 2600)";
    // Both ends of the range are accepted, 0 and 2600, while 2601 and -1 are not; an empty value
    // passes. Equal dates are a valid period of one day. The faults add up although they are level
    // 2: 2601 with the end on the 19th and the start on the 20th gives two messages, and the focus
    // goes to the first, input 3. The order of the dates is checked when both are present;
    // otherwise the missing one is reported.
    const Caso casi[] = {
        {"zero giorni utili", "0", "01032024", "31032024", {}, -1},
        {"26 giorni", "2600", "01032024", "31032024", {}, -1},
        {"giorni utili vuoti, date uguali", "", "15032024", "15032024", {}, -1},
        {"2601", "2601", "01032024", "31032024", {{2, fuoriScala}}, 3},
        {"-1", "-1", "01032024", "31032024", {{2, fuoriScala}}, 3},
        {"senza date, anche senza importo",
         "",
         "",
         "",
         {{2, "Data inizio: campo obbligatorio"}, {2, "Data fine: campo obbligatorio"}},
         16},
        {"fine prima dell'inizio",
         "2601",
         "20032024",
         "19032024",
         {{2, fuoriScala}, {2, "Data fine: non pu\xF2 essere antecedente la data inizio"}},
         3},
        {"senza fine", "", "01032024", "", {{2, "Data fine: campo obbligatorio"}}, 17},
    };
    // Accepted rows are really written and stay in the archive, so each case needs its own
    // progressive to avoid a duplicate key.
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        toolbox::AISRecord* r = riga("OC", ++progressivo,
                                     {{"TSORDGGUTI", k.utili},
                                      {"TSORDDATINI", k.inizio},
                                      {"TSORDDATFIN", k.fine}});
        frmInsModRetrOrd d;
        // The record is bound before Form_Load, which fills the window from it, and the window is
        // shown before confirming so that its inputs can take the focus.
        d.Record(r);
        d.NuovaRiga(true);
        d.Form_Load();
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        // Each fault in this table is level 2, so an empty list is the same as a row written.
        EXPECT_EQ(d.result() == QDialog::Accepted, k.attesi.empty()) << "the row written";
        if (k.fuoco >= 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
        }
    }
}

TEST_F(SportSpettacolo, ControlliDellaRetribuzioneSpeciale) {
    struct Caso {
        const char* descrizione;
        const char* causale;
        const char* inizio;
        const char* fine;
        Difetti attesi;
        int fuoco;
    };
    const char* fuoriLista = "Causale retrib. speciale: valore non valido";
    // The checks run in steps. A missing cause ends them, so the empty dates are not mentioned.
    // Then the start date is asked for, and the end date just when the start is there. The code
    // list comes last: "ZZ" without dates logs the level 2 fault on the date and then the level 1
    // message on the cause. With a valid period "ZZ" gives that message alone, and the row is
    // written.
    const Caso casi[] = {
        {"senza causale: le date non si guardano",
         "",
         "",
         "",
         {{2, "Causale retrib. speciale: campo obbligatorio"}},
         2},
        {"causale senza date: solo l'inizio", "TR", "", "", {{2, "Data inizio: campo obbligatorio"}},
         4},
        {"senza fine", "QR", "01032024", "", {{2, "Data fine: campo obbligatorio"}}, 5},
        {"fine prima dell'inizio",
         "PP",
         "10032024",
         "09032024",
         {{2, "Data fine: non pu\xF2 essere antecedente la data inizio"}},
         5},
        {"causale fuori lista dopo le date",
         "ZZ",
         "",
         "",
         {{2, "Data inizio: campo obbligatorio"}, {1, fuoriLista}},
         4},
        {"causale fuori lista: un avviso, la riga e' scritta",
         "ZZ",
         "01032024",
         "31032024",
         {{1, fuoriLista}},
         -1},
        {"completa", "IN", "01032024", "31032024", {}, -1},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        toolbox::AISRecord* r = riga("PC", ++progressivo,
                                     {{"TSSPECCAUS", k.causale},
                                      {"TSSPECDATINI", k.inizio},
                                      {"TSSPECDATFIN", k.fine}});
        frmInsModRetrSpec d;
        d.Record(r);
        d.NuovaRiga(true);
        d.Form_Load();
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        // Looking at the first message is enough here: in the case that mixes levels the level 2
        // fault comes first.
        const bool scritta = k.attesi.empty() || k.attesi.front().first == 1;
        EXPECT_EQ(d.result() == QDialog::Accepted, scritta) << "the row written";
        // The warning case has -1 as well: its row is accepted, so no focus is expected.
        if (k.fuoco >= 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
        }
    }
}

TEST_F(SportSpettacolo, DescrizioniDeiCodici) {
    ui::VistaStatica tipi;
    // The table is chosen by field name. "TSTIPRET" fills the view with a title, a header and nine
    // types, while a field that belongs to the other window leaves it without rows.
    frmInsModRetrOrd::sbCaricaVistaTipoRetribuzione("TSTIPRET", tipi);
    EXPECT_EQ(tipi.titolo(), "Tipo retribuzione");
    ASSERT_EQ(tipi.righe().size(), 10u) << "the header and nine types";
    ui::VistaStatica altra;
    frmInsModRetrOrd::sbCaricaVistaTipoRetribuzione("TSSPECCAUS", altra);
    EXPECT_TRUE(altra.righe().empty());
    struct Caso {
        const char* tipo;
        const char* atteso;
    };
    // "P5" and "P8" differ just in the hours they cover, so mixing up the two texts would show.
    // "P9" is not in the table and must give an empty description, not an error.
    for (const Caso& k : {Caso{"RN", "Retribuzione normale del mese"},
                          Caso{"P5", "Retribuzione contratti part-time o prestazioni a ore (1-5 ore)"},
                          Caso{"P8", "Retribuzione contratti part-time o prestazioni a ore "
                                     "(pi\xF9 di 5 ore)"},
                          Caso{"P9", ""}}) {
        SCOPED_TRACE(k.tipo);
        frmInsModRetrOrd d;
        // The same key is used in each turn without a clash, because these rows are never stored.
        d.Record(riga("OC", 1, {{"TSTIPRET", k.tipo}}));
        // Loading is enough to fill the description: nothing is typed and the window is not shown.
        d.Form_Load();
        // The expected texts hold accented letters as single bytes (\xF9), so the label is
        // converted to that form before comparing.
        EXPECT_EQ(ui::inAnsi(d.Label(0)->text()), k.atteso);
    }
    for (const Caso& k :
         {Caso{"IN", "Integrazione, retribuzione erogata dal datore di lavoro a titolo di "
                     "integrazione in occasione di eventi di tipo tutelato (malattia, "
                     "maternit\xE0)"},
          Caso{"TR", "Tredicesima"}, Caso{"XX", ""}}) {
        SCOPED_TRACE(k.tipo);
        frmInsModRetrSpec d;
        d.Record(riga("PC", 1, {{"TSSPECCAUS", k.tipo}}));
        d.Form_Load();
        // The cause's description is in label 2, the same index as its input.
        EXPECT_EQ(ui::inAnsi(d.Label(2)->text()), k.atteso);
    }
}

// The special pay's classification: each code of the INPS qualifications, the contribution type
// and the worker type checked in its table before the cause and its period, the focus on the
// first faulty input; an empty classification is no fault.
TEST_F(SportSpettacolo, ClassificazioneDellaRetribuzioneSpeciale) {
    // The three qualifications are looked up in different sections of one table: "1" exists in A,
    // "A" in B and "D" in C. The tables must be in place before the first window is confirmed.
    testing::creaArchivio("tqual", "/usr/base/tqual");
    for (const auto& [sezione, codice] : {std::pair{"A", "1"}, {"B", "A"}, {"C", "D"}})
        testing::aggiungiRecord("/usr/base/tqual", testing::CostruttoreRecord("tqual")
                                                       .testo("TQL_TIPO", sezione)
                                                       .testo("TQL_CATEGORIA", codice)
                                                       .dati());
    // Contribution type "00" is the one the valid case uses; "99", in the case of the unknown
    // codes, has no entry here.
    prova::tabella("/usr/base/tabcld", {{0, 0, 1}, {1, 0, 2}},
                   {prova::riga(1024, {{0, "A"}, {1, "00"}})});
    prova::tabelleInquadramento();
    struct Caso {
        const char* descrizione;
        std::initializer_list<std::pair<const char*, const char*>> inquadramento;
        const char* causale;
        Difetti attesi;
        int fuoco;
    };
    // A code is judged within its own section: "A" is good as second qualification and faulty as
    // third, where just "D" exists. The faults are all level 2 and are logged together, and a bad
    // classification doesn't stop the check of the cause: "Z" with no cause gives both messages.
    // The focus goes to the first: input 10 when the first qualification is wrong, 6 when it is
    // the second.
    const Caso casi[] = {
        {"nessun inquadramento", {}, "TR", {}, -1},
        {"inquadramento valido",
         {{"TSINQMATR", prova::POSIZIONE},
          {"TSINQQUA1", "1"},
          {"TSINQQUA2", "A"},
          {"TSINQQUA3", "D"},
          {"TSINQTIPCON", "00"},
          {"TSINQTIPLAV", "ST"}},
         "TR",
         {},
         -1},
        {"qualifiche e tipi sconosciuti",
         {{"TSINQQUA1", "9"}, {"TSINQQUA3", "A"}, {"TSINQTIPCON", "99"}, {"TSINQTIPLAV", "ZZ"}},
         "TR",
         {{2, "Qualifica1: valore non valido"},
          {2, "Qualifica3: valore non valido"},
          {2, "Tipo contribuzione: valore non valido"},
          {2, "Tipo lavoratore: valore non valido"}},
         10},
        {"prima l'inquadramento, poi la causale",
         {{"TSINQQUA2", "Z"}},
         "",
         {{2, "Qualifica2: valore non valido"},
          {2, "Causale retrib. speciale: campo obbligatorio"}},
         6},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        // The period is valid in each case, so a fault can come just from the classification or
        // the cause.
        toolbox::AISRecord* r = riga("PC", ++progressivo,
                                     {{"TSSPECCAUS", k.causale},
                                      {"TSSPECDATINI", "01032024"},
                                      {"TSSPECDATFIN", "31032024"}});
        // Fields not named by the case stay empty, and an empty code is not looked up as a wrong
        // one: the first case names none and passes.
        for (const auto& [n, v] : k.inquadramento)
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        frmInsModRetrSpec d;
        d.Record(r);
        d.NuovaRiga(true);
        d.Form_Load();
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        // No case here ends with a level 1 message, so the row is accepted exactly when no fault
        // is expected.
        EXPECT_EQ(d.result() == QDialog::Accepted, k.attesi.empty());
        if (k.fuoco >= 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
        }
    }
}

// "Giorni fascia precedenti", on the worker's special-data record, kept beside the two lists;
// it is no row, so a section without rows is not filled whatever it holds.
TEST_F(SportSpettacolo, GiorniFasciaPrecedentiSulRecordDelMese) {
    ucDatiPart_SportSpet s;
    a.ospita(s, *padre);
    // Typed straight into the section's own input, with no window and no confirmation: the value
    // reaches the month's record at once.
    prova::digita(s.KalInput(0), "120");
    EXPECT_EQ(padre->Campo("TPGGFASCIAPREC")->Intero(), 120);
    EXPECT_FALSE(s.AltriCampiCompilati(*padre));
    cValidate v;
    // The section is valid with both lists empty, so pay rows are not mandatory.
    EXPECT_TRUE(s.IUCGest_Validate(v));
}

}  // namespace
}  // namespace kal::desk::editor

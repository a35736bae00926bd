// The UniEmens-CIG element dialog: its checks with their pages, the element's kind and month
// from "Dal", the calendar grid of that month, the numbering of a new element within its kind,
// the write of the element and of its calendar (a calendar that cannot be written is said so and
// the dialog stays open), "Annulla", and the opening from the section.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_uniemens_cig.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

using Campi = std::vector<std::pair<std::string, std::string>>;

// One AISRecord, riga, is shared by the tests and the dialog: a test fills or changes its fields
// directly, calls the dialog's method for that change, and reads the outcome back from the same
// record. The dialog gets it as a raw pointer, so each dialog is a local of the test and goes
// before the fixture does.
class ElementoUniemensCig : public ::testing::Test {
  protected:
    // The order matters: the archives are created before OpenTable opens unicig_r, and riga can be
    // tied to an archive number only once that archive is open.
    void SetUp() override {
        routine.fnProgressivoSettimanaW32 = &fnProgressivoSettimanaW32;
        routine.fnGetNomeGiornoW32 = &fnGetNomeGiornoW32;
        routine.fnTipoLavoratoreSportSpettacoloW32 = &fnTipoLavoratoreSportSpettacoloW32;
        // The address of a fixture member is installed here, so TearDown sets it back to null
        // before the member goes; otherwise the next user of the routines would reach a destroyed
        // object.
        impostaRoutineEditor(&routine);
        for (const char* nome : {"unicig_r", "unicigrv", "tele_cg"})
            testing::creaArchivio(nome, std::string("/usr/lav/0001/") + nome);
        mtele = a.mtele();
        teleR = a.teleR();
        ASSERT_TRUE(archivio.OpenTable("/usr/lav/0001/unicig_r", 3, 2, 0));
        riga = std::make_unique<toolbox::AISRecord>(pds::unicig_r::tracciato);
        riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    }
    void TearDown() override { impostaRoutineEditor(nullptr); }
    // An element stored under Mario Rossi's March 2024.
    void elementoSalvato(const char* tipo, int progressivo) {
        toolbox::AISRecord r(pds::unicig_r::tracciato);
        chiave(r, tipo);
        r.Campo("TRPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("unicig_r", r);
    }
    // Fills the key except for TRPROREC, the number within the kind, which the caller sets or the
    // dialog assigns. ASSERT_TRUE can be used because the helper returns void; a failure leaves
    // only this helper, and the test goes on.
    static void chiave(toolbox::AISRecord& r, const char* tipo) {
        for (const auto& [n, v] : Campi{{"TRTR_PER", tipo},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", prova::POSIZIONE},
                                        {"TRCFDIP", prova::CF},
                                        {"TRNUMELE", "1"},
                                        {"TRDATRET", "1"}})
            ASSERT_TRUE(r.Campo(n)->ImpostaValore(v)) << n;
    }
    // Turns a calendar date into the day number the date fields hold. The table of checks also
    // passes 0, 0, 0, which the dialog then sees as an empty date.
    static int32_t giorno(int anno, int mese, int g) { return core::numeroGiorno(anno, mese, g); }
    // A sound element of the declaration month: 4 to 15 March, week 10 totally unpaid with
    // ordinary CIG asked, a ticket of direct payment.
    void elementoCompleto() {
        // Only the fields named here are set and nothing is cleared first, so a test that uses
        // riga a second time calls Svuota before this.
        chiave(*riga, "UC");
        riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2024, 3, 4));
        riga->Campo("TUCDATAFINE")->ImpostaIntero(giorno(2024, 3, 15));
        for (const auto& [n, v] : Campi{{"TRPROSET1", "10"},
                                        {"TRTIPCOP1", "1"},
                                        {"TRCODEVE1_1", "COR"},
                                        {"TUCTIPO", "T"},
                                        {"TUCIDENT", "0120240000000007"},
                                        {"TUCIBAN", "IT60X0542811101000000123456"},
                                        {"TUCDETLAV", "S"},
                                        {"TUCDETFAM", "N"}})
            ASSERT_TRUE(riga->Campo(n)->ImpostaValore(v)) << n;
    }
    // Here imVar 0 opens a new element and 1 changes an existing one, and NuovaRiga is kept in
    // step with it. Form_Load comes last because it works on the records, company and mode given
    // by the calls above it.
    std::unique_ptr<frmInsModUniemensCig> dialogo(int imVar) {
        auto d = std::make_unique<frmInsModUniemensCig>();
        d->RecordMTele(mtele.get());
        d->RecordTeleR(teleR.get());
        d->Pds(&a.pds);
        d->CodiceAzienda(1);
        d->Record(riga.get());
        d->NuovaRiga(imVar == 0);
        d->ImVar(imVar);
        d->Form_Load();
        return d;
    }
    // The messages of the check made by "Conferma", in order.
    std::vector<std::string> controllo(frmInsModUniemensCig& d) {
        // The log is captured only while this object lives, so it is created before Conferma. Only
        // the last list shown is returned. An empty result means that the check had nothing to
        // say, not that the write succeeded: a failed write is told through prompt, so the tests
        // look at result() too.
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<std::string> testi;
        if (!log.mostrati.empty())
            for (const ui::MessaggioLog& m : log.mostrati.back())
                testi.push_back(m.testo);
        return testi;
    }
    // Counts the tele_cg records of one kind, not the ticked days: a record holds a whole month,
    // with fields named by day such as R12MOD. It opens the archive by itself, so it sees what was
    // really stored. Requery and MoveNext give 0 while there is a row. EXPECT_TRUE is used because
    // ASSERT_TRUE cannot stand in a function that returns a value.
    int giorniCalendario(const char* tipo) const {
        toolbox::AISArchivio arc;
        EXPECT_TRUE(arc.OpenTable("/usr/lav/0001/tele_cg", 1, 1, 0));
        auto r = a.vuoto(15);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        int n = 0;
        for (int s = r->Requery(); s == 0; s = r->MoveNext())
            if (r->Campo("TCGTR_PER")->Valore() == tipo) ++n;
        return n;
    }

    // Members are destroyed in reverse order: the archive and the records go first, then the
    // prompt, the environment a and the routines.
    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele, teleR, riga;
    toolbox::AISArchivio archivio;
};

// One row of the table of checks. The messages must match exactly and in order; an empty list
// means that the element is accepted, and then pagina is not looked at.
struct CasoControllo {
    const char* nome;
    Campi campi;            // set on the sound element
    std::vector<int> date;  // Dal and Al as year, month, day (0 leaves them empty)
    std::vector<std::string> messaggi;
    int pagina;  // the page selected after the check; -1 unchanged (the period)
};

TEST_F(ElementoUniemensCig, ControlliConMessaggiEPagine) {
    // The declaration month is March 2024. Dal may fall in March or February, and Al must be in
    // the same month as Dal: 20 February with 5 March faults only Al, while 20 January faults
    // both. With weeks 10, 12, 11 the third is refused because 11 is below 12. Week 4 with a
    // coverage and an event but no number is skipped, whereas week 2 with a number and no coverage
    // still has its events checked.
    const std::vector<CasoControllo> casi = {
        {"periodo vuoto", {}, {0, 0, 0, 0, 0, 0},
         {"Dal: campo obbligatorio", "Al: campo obbligatorio"}, -1},
        {"Al nel mese dopo Dal", {}, {2024, 2, 20, 2024, 3, 5}, {"Al: mese/anno non validi"}, -1},
        {"Dal due mesi prima", {}, {2024, 1, 20, 2024, 1, 25},
         {"Dal: mese/anno non validi", "Al: mese/anno non validi"}, -1},
        {"Al prima di Dal", {}, {2024, 3, 15, 2024, 3, 10},
         {"Al: non pu\xF2 essere antecedente la data Dal"}, -1},
        {"progressivi 10 12 11",
         {{"TRPROSET2", "12"}, {"TRTIPCOP2", "1"}, {"TRPROSET3", "11"}, {"TRTIPCOP3", "2"}},
         {2024, 3, 4, 2024, 3, 15},
         {"Settimane - Progressivo (settimana 3): non pu\xF2 essere minore/uguale di quelli "
          "precedenti"},
         0},
        {"settimana senza copertura, eventi controllati lo stesso",
         {{"TRPROSET2", "11"}, {"TRCODEVE2_1", "CGO"}},
         {2024, 3, 4, 2024, 3, 15},
         {"Settimane - Copertura (settimana 2): campo obbligatorio",
          "Settimane - Evento (settimana 2, riga 1): valore non valido"},
         0},
        {"settimana senza progressivo non controllata",
         {{"TRTIPCOP4", "9"}, {"TRCODEVE4_1", "CGO"}}, {2024, 3, 4, 2024, 3, 15}, {}, 0},
        {"copertura e accredito inesistenti",
         {{"TRTIPCOP1", "X"}, {"TRACCEVE1", "CSR"}, {"TRACCEVE2", "XYZ"}},
         {2024, 3, 4, 2024, 3, 15},
         {"Settimane - Copertura (settimana 1): codice inesistente",
          "Settimane - Evento (accredito riga 2): valore non valido"},
         0},
        {"pagamento diretto", {{"TUCTIPO", "Z"}, {"TUCIDENT", ""}}, {2024, 3, 4, 2024, 3, 15},
         {"Pagamento diretto - Tipo evento: valore non valido",
          "Pagamento diretto - Identificativo: campo obbligatorio"},
         2},
        // Last: the sound element is written.
        {"elemento completo", {}, {2024, 3, 4, 2024, 3, 15}, {}, 0},
    };
    for (const CasoControllo& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // All cases use the same record, so it is emptied first; fields such as TRPROSET2 left by
        // one case would otherwise be checked in the next.
        riga->Svuota();
        elementoCompleto();
        // The case's fields go on after the sound element, since they override some of its values,
        // such as TUCTIPO "Z" in place of "T".
        for (const auto& [n, v] : caso.campi)
            ASSERT_TRUE(riga->Campo(n)->ImpostaValore(v)) << n;
        riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(caso.date[0], caso.date[1], caso.date[2]));
        riga->Campo("TUCDATAFINE")->ImpostaIntero(giorno(caso.date[3], caso.date[4], caso.date[5]));
        auto d = dialogo(1);
        // An identifier emptied empties the payment it opens: the case's values stand as given.
        for (const auto& [n, v] : caso.campi)
            riga->Campo(n)->ImpostaValore(v);
        // Taken after the last change made by the test, so that any difference found later comes
        // from Conferma. The count is read anew in each pass because an accepted case may have
        // added an element.
        const std::string prima = riga->Buffer();
        const int elementi = a.conta("unicig_r");
        EXPECT_EQ(controllo(*d), caso.messaggi);
        // An accepted element is written, so the checks that nothing changed apply only to refused
        // ones.
        if (caso.messaggi.empty()) continue;
        // With a period error the selected page is left alone, and a newly opened dialog stands on
        // page 0; that is why -1 is compared with 0.
        EXPECT_EQ(d->SSTab()->currentIndex(), caso.pagina < 0 ? 0 : caso.pagina);
        EXPECT_EQ(riga->Buffer(), prima);  // nothing written, nothing changed
        EXPECT_EQ(a.conta("unicig_r"), elementi);
    }
}

// With TUCTIPOELEM "A" the empty dates are accepted, although the same empty period on a manual
// element gives two "campo obbligatorio" messages.
TEST_F(ElementoUniemensCig, ElementoAutomaticoSenzaControlloDelPeriodo) {
    elementoCompleto();
    riga->Campo("TUCTIPOELEM")->ImpostaValore("A");
    riga->Campo("TUCDATAIN")->Svuota();
    riga->Campo("TUCDATAFINE")->Svuota();
    riga->Campo("TRPROREC")->ImpostaIntero(1);
    a.aggiungi("unicig_r", *riga);
    // The record is tied again to the fixture's open archive before Refresh reads it back by its
    // key, TRPROREC included.
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ASSERT_EQ(riga->Refresh(), 0);  // read, as the section's list reads the selected element
    auto d = dialogo(1);
    EXPECT_EQ(d->TipoElemento()->text().toStdString(), "Elemento automatico");
    EXPECT_FALSE(d->KalInput(18)->isEnabled());
    EXPECT_TRUE(controllo(*d).empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(ElementoUniemensCig, CalendarioDelMeseConGiorniFuoriPeriodoBloccati) {
    elementoCompleto();
    riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2024, 3, 10));
    riga->Campo("TUCDATAFINE")->ImpostaIntero(giorno(2024, 3, 20));
    auto d = dialogo(0);
    ui::KalEdHGrid& g = *d->KalGrid();
    // Rows are the days of the month, so row 9 is 9 March. ASSERT_EQ stops the test here if the
    // grid is short, before rows that might not exist are read.
    ASSERT_EQ(g.Righe(), 31);
    // 2 March 2024 is a Saturday: its week's number; the Friday before none.
    EXPECT_NE(g.Valore(2, 1), "0");
    EXPECT_EQ(g.Valore(1, 1), "0");
    // 9 March is a Saturday, a week after the 2nd, and the last day before Dal. It is therefore
    // shut in every column tried, while its day name is still shown.
    EXPECT_EQ(g.Valore(9, 3).substr(0, 6), "Sabato");
    for (int c = 1; c <= 17; ++c)
        EXPECT_FALSE(g.CellaAbilitata(9, c)) << c;
    // On a day inside the period columns 4 to 6 are open from the start; column 7 waits for an
    // event code in column 6, as day 12 shows below.
    for (int c : {4, 5, 6})
        EXPECT_TRUE(g.CellaAbilitata(10, c)) << c;
    EXPECT_FALSE(g.CellaAbilitata(10, 7));
    // "ASO" takes no type (a type typed before goes); the hours and the identifier open.
    g.ImpostaValore(12, 6, "COR");
    // Setting a cell from code is followed each time by this call, through which the dialog opens
    // or shuts the day's other cells and brings the calendar record up to date.
    d->sbCellaCalendarioCambiata(12, 6);
    g.ImpostaValore(12, 8, "T");
    d->sbCellaCalendarioCambiata(12, 8);
    g.ImpostaValore(12, 6, "ASO");
    d->sbCellaCalendarioCambiata(12, 6);
    // Under "COR" column 8 took the type "T". Under "ASO" it must be both shut and emptied, in the
    // grid and in the record, or a type that can no longer be seen would be stored.
    EXPECT_FALSE(g.CellaAbilitata(12, 8));
    EXPECT_EQ(g.Valore(12, 8), "");
    EXPECT_EQ(d->RecordCalendario()->Campo("R12EV1TIP")->Valore(), "");
    EXPECT_TRUE(g.CellaAbilitata(12, 7));
    EXPECT_EQ(d->RecordCalendario()->Campo("R12MOD")->Valore(), "S");
    EXPECT_EQ(d->RecordCalendario()->Campo("R12EV1COD")->Valore(), "ASO");
    // "Al" moved to the 25th opens days 21 to 25.
    riga->Campo("TUCDATAFINE")->ImpostaIntero(giorno(2024, 3, 25));
    // Al stays within March, so the grid keeps its 31 rows and only the state of the cells has to
    // be worked out again.
    d->sbAbilitaGrigliaCalendario();
    EXPECT_TRUE(g.CellaAbilitata(25, 4));
    EXPECT_FALSE(g.CellaAbilitata(26, 4));
}

// The kind is "UC" when Dal is in the declaration month and "UP" when it is in the month before.
// Al stays at 15 March throughout, so the kind and the calendar's month follow Dal alone.
TEST_F(ElementoUniemensCig, DalNelMesePrecedenteCambiaTipoEMeseDelCalendario) {
    elementoCompleto();
    auto d = dialogo(0);
    EXPECT_EQ(d->TipoElemento()->text().toStdString(), "Elemento inserito manualmente");
    EXPECT_EQ(riga->Campo("TUCTIPOELEM")->Valore(), "M");
    riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2024, 2, 12));
    d->sbCambioPeriodo();
    EXPECT_EQ(riga->Campo("TRTR_PER")->Valore(), "UP");
    EXPECT_EQ(riga->Campo("TRMP_MESE")->Intero(), 2);
    EXPECT_EQ(riga->Campo("TRMP_ANNO")->Intero(), 2024);
    EXPECT_EQ(d->KalGrid()->Righe(), 29);  // February of a leap year
    // Back into the declaration month.
    riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2024, 3, 4));
    d->sbCambioPeriodo();
    EXPECT_EQ(riga->Campo("TRTR_PER")->Valore(), "UC");
    // TRMP_MESE is filled only for the month before. It must go back to 0, or a "UC" element would
    // keep the February it no longer refers to.
    EXPECT_EQ(riga->Campo("TRMP_MESE")->Intero(), 0);
    EXPECT_EQ(d->KalGrid()->Righe(), 31);
    // A January declaration takes December of the year before.
    riga->Campo("TRMESE")->ImpostaIntero(1);
    // The month before January is found across the year's end: month 1 of 2024 gives month 12 of
    // 2023, so TRMP_ANNO differs from TRANNO.
    riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2023, 12, 27));
    d->sbCambioPeriodo();
    EXPECT_EQ(riga->Campo("TRTR_PER")->Valore(), "UP");
    EXPECT_EQ(riga->Campo("TRMP_ANNO")->Intero(), 2023);
    EXPECT_EQ(d->KalGrid()->Righe(), 31);
}

// Event fields are named by week and then row: TRCODEVE2_3 is row 3 of week 2. Each step empties a
// field on the record and then calls the method that puts the dependent fields in order.
TEST_F(ElementoUniemensCig, SettimaneEAccreditoSenzaBuchi) {
    elementoCompleto();
    for (const auto& [n, v] : Campi{{"TRPROSET2", "11"},
                                    {"TRTIPCOP2", "1"},
                                    {"TRCODEVE2_1", "COR"},
                                    {"TRCODEVE2_2", "CSR"},
                                    {"TRCODEVE2_3", "CDR"},
                                    {"TRACCEVE1", "COR"},
                                    {"TRACCSET1", "2"},
                                    {"TRACCEVE2", "CSR"},
                                    {"TRACCSET2", "1"}})
        ASSERT_TRUE(riga->Campo(n)->ImpostaValore(v)) << n;
    auto d = dialogo(1);
    riga->Campo("TRCODEVE2_2")->Svuota();
    // Week 2 held COR, CSR, CDR. With row 2 emptied, CDR moves up from row 3 and row 3 is left
    // empty, so no gap stays between events.
    d->sbCompattaEventiSettimana("TRCODEVE2_2", 1);
    EXPECT_EQ(riga->Campo("TRCODEVE2_2")->Valore(), "CDR");
    EXPECT_TRUE(riga->Campo("TRCODEVE2_3")->Vuoto());
    riga->Campo("TRACCEVE1")->Svuota();
    // The code and its number of weeks move together: CSR reaches row 1 with its own 1, not with
    // the 2 that belonged to COR.
    d->sbCompattaRigheAccredito(1);
    EXPECT_EQ(riga->Campo("TRACCEVE1")->Valore(), "CSR");
    EXPECT_EQ(riga->Campo("TRACCSET1")->Intero(), 1);
    EXPECT_TRUE(riga->Campo("TRACCEVE2")->Vuoto());
    // The week's number emptied closes it: coverage and events go.
    riga->Campo("TRPROSET2")->Svuota();
    // The argument is not the week's number: 3 is the value that closes week 2.
    d->sbAbilitaSettimana(3);
    EXPECT_TRUE(riga->Campo("TRTIPCOP2")->Vuoto());
    EXPECT_TRUE(riga->Campo("TRCODEVE2_1")->Vuoto());
    EXPECT_FALSE(d->KalInput(4)->isEnabled());
    // No type of identifier: the identifier and the whole payment go.
    riga->Campo("TUCTIPO")->Svuota();
    d->sbAbilitaCampiPagamento();
    EXPECT_TRUE(riga->Campo("TUCIDENT")->Vuoto());
    EXPECT_TRUE(riga->Campo("TUCIBAN")->Vuoto());
    // The two detraction fields do not go empty like the others: TUCDETLAV was "S" and falls back
    // to "N".
    EXPECT_EQ(riga->Campo("TUCDETLAV")->Valore(), "N");
    EXPECT_FALSE(d->KalInput(14)->isEnabled());
}

// Numbers run separately for each kind. UC 1 and 2 are stored, so the new UC takes 3; UP 1 is
// stored, so the later UP takes 2. The archive goes from three elements to four and then five.
TEST_F(ElementoUniemensCig, NuovoElementoNumeratoNelSuoTipoConIlCalendario) {
    elementoSalvato("UC", 1);
    elementoSalvato("UC", 2);
    elementoSalvato("UP", 1);
    elementoCompleto();
    auto d = dialogo(0);
    // Ticks column 4 of 4 March, the first day of the period, so that there is a calendar to write
    // along with the element.
    d->KalGrid()->ImpostaSpunta(4, 4, true);
    d->sbCellaCalendarioCambiata(4, 4);
    EXPECT_TRUE(controllo(*d).empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(d->Changed());
    EXPECT_EQ(riga->Campo("TRPROREC")->Intero(), 3);
    EXPECT_EQ(a.conta("unicig_r"), 4);
    EXPECT_EQ(giorniCalendario("UC"), 1);
    // The month before has its own numbering.
    riga->Svuota();
    // This does not touch TRPROREC. The record was emptied just before, so the 3 given to the
    // first element is not carried into the second.
    elementoCompleto();
    riga->Campo("TUCDATAIN")->ImpostaIntero(giorno(2024, 2, 5));
    riga->Campo("TUCDATAFINE")->ImpostaIntero(giorno(2024, 2, 9));
    auto p = dialogo(0);
    p->sbCambioPeriodo();
    EXPECT_TRUE(controllo(*p).empty());
    EXPECT_EQ(riga->Campo("TRTR_PER")->Valore(), "UP");
    EXPECT_EQ(riga->Campo("TRPROREC")->Intero(), 2);
    EXPECT_EQ(a.conta("unicig_r"), 5);
}

TEST_F(ElementoUniemensCig, SenzaProgressivoNienteScrittoEDialogoAperto) {
    elementoSalvato("UC", 1);
    elementoCompleto();
    // The dialog is loaded while the archive still exists, so the failure falls in Conferma and
    // not in Form_Load. With UC 1 stored, a successful search would have given 2.
    auto d = dialogo(0);
    // The elements' archive is gone when the new element is confirmed: its number cannot be
    // found, the open failure is told, nothing is written under a number 0 and the dialog stays.
    for (const auto& f : std::filesystem::directory_iterator(env::percorsoReale("/usr/lav/0001")))
        if (f.path().filename().string().rfind("unicig_r.", 0) == 0)
            std::filesystem::remove(f.path());
    // The expected message is queued before Conferma shows it; esaurito at the end proves that it
    // did appear.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    // The element itself is sound, so the check gives no messages; the failure is seen in the
    // prompt and in the result.
    EXPECT_TRUE(controllo(*d).empty());
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->Changed());
    EXPECT_EQ(riga->Campo("TRPROREC")->Intero(), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ElementoUniemensCig, CalendarioNonScrittoDettoEDialogoAperto) {
    elementoCompleto();
    auto d = dialogo(0);
    d->KalGrid()->ImpostaSpunta(5, 4, true);
    d->sbCellaCalendarioCambiata(5, 4);
    // The calendar's archive is gone: the element is stored, the calendar is not, and it is said.
    for (const auto& f : std::filesystem::directory_iterator(env::percorsoReale("/usr/lav/0001")))
        if (f.path().filename().string().rfind("tele_cg.", 0) == 0)
            std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    // Two messages are expected in this order: first the failed opening, then the one saying that
    // the element was stored without its calendar.
    prompt.atteso(base::GenereMessaggio::Errore, "il suo calendario giornaliero no");
    EXPECT_TRUE(controllo(*d).empty());
    EXPECT_NE(d->result(), QDialog::Accepted);
    // The element is already in the archive while the dialog is still open. The dialog has to
    // treat it as stored from now on, because adding it again at the next confirmation would bring
    // this count to 2.
    EXPECT_EQ(a.conta("unicig_r"), 1);
    // Confirmed again once the archive is back: the same element, and its calendar.
    testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
    EXPECT_TRUE(controllo(*d).empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(a.conta("unicig_r"), 1);
    EXPECT_EQ(giorniCalendario("UC"), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ElementoUniemensCig, AnnullaRimetteLElementoComEra) {
    elementoCompleto();
    riga->Campo("TRPROREC")->ImpostaIntero(1);
    a.aggiungi("unicig_r", *riga);
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ASSERT_EQ(riga->Refresh(), 0);
    // Taken after Refresh, so it is the record as stored, which Annulla has to give back byte for
    // byte.
    const std::string prima = riga->Buffer();
    {
        auto d = dialogo(1);
        riga->Campo("TUCIBAN")->ImpostaValore("IT02L1234512345123456789012");
        d->KalGrid()->ImpostaSpunta(6, 4, true);
        d->sbCellaCalendarioCambiata(6, 4);
        d->Annulla();
        EXPECT_EQ(riga->Buffer(), prima);
        EXPECT_FALSE(d->Changed());
        // The tick on day 6 had reached only the calendar held in memory, so cancelling leaves
        // tele_cg without a record.
        EXPECT_EQ(giorniCalendario("UC"), 0);
    }
}

TEST_F(ElementoUniemensCig, InfoAggiuntiveDelTicketEL036) {
    elementoCompleto();
    // Two of these four rows are to be listed. KC 1 has the element's own ticket, and KC 3 has
    // another ticket but the cause L036. KC 2 has neither, and KP 1 has the right ticket under the
    // other kind.
    for (const auto& [tipo, progressivo, ticket, causale] :
         {std::tuple{"KC", 1, "0120240000000007", "0035"},
          std::tuple{"KC", 2, "0120240000000099", "0035"},
          std::tuple{"KC", 3, "0120240000000099", "L036"},
          std::tuple{"KP", 1, "0120240000000007", "0035"}}) {
        auto r = a.vuoto(36);
        for (const auto& [n, v] : Campi{{"TRVTR_PER", tipo},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", prova::POSIZIONE},
                                        {"TRVCFDIP", prova::CF},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", std::to_string(progressivo)},
                                        {"TUKINFOTICKET", ticket},
                                        {"TRVKINFOCAUS", causale},
                                        {"TRVKINFOMESE", "2"}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        a.aggiungi("unicigrv", *r);
    }
    auto d = dialogo(1);
    // ASSERT_EQ guards the next line: in an empty list item(0, 4) would be null.
    ASSERT_EQ(d->InfoAggiuntive()->RowCount(), 2);
    EXPECT_EQ(d->InfoAggiuntive()->item(0, 4)->text().toStdString(), "Febbraio");
    // A new row follows every row of the period letter, shown or not.
    EXPECT_EQ(d->fnCercaUltimoRigoInfoAgg('K'), 4);
}

// The element dialog's own keys: Shift+F8 and Shift+F7 add and change an additional information
// only on its page, Enter on the list changes its row, Ctrl+F9 is the attendance button's; each
// key is taken, and Alt with them is not the dialog's.
TEST_F(ElementoUniemensCig, TastiDelDialogoElemento) {
    elementoCompleto();
    auto r = a.vuoto(36);
    for (const auto& [n, v] : Campi{{"TRVTR_PER", "KC"},
                                    {"TRVANNO", "2024"},
                                    {"TRVMESE", "3"},
                                    {"TRVMATRINPS", prova::POSIZIONE},
                                    {"TRVCFDIP", prova::CF},
                                    {"TRVNUMELE", "1"},
                                    {"TRVDATRET", "1"},
                                    {"TRVPROREC", "1"},
                                    {"TUKINFOTICKET", "0120240000000007"},
                                    {"TRVKINFOCAUS", "0035"}})
        ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
    a.aggiungi("unicigrv", *r);
    auto d = dialogo(1);
    // The Enter steps depend on the focus, and Qt does not give it to a widget in a window that is
    // not shown.
    d->show();
    std::vector<std::string> aperti;
    // Takes the place of running the row's dialog, which would wait for a user: it notes how the
    // dialog was opened and cancels it, so nothing is stored. The parameter riga hides the
    // fixture's record of the same name.
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& riga) {
        aperti.push_back(riga.NuovaRiga() ? "nuova" : "modifica");
        riga.Annulla();
    };
    d->SSTab()->setCurrentIndex(0);
    EXPECT_TRUE(d->tastoSu(Qt::Key_F8, Qt::ShiftModifier)) << "taken on another page too";
    EXPECT_TRUE(aperti.empty());
    d->SSTab()->setCurrentIndex(3);
    EXPECT_FALSE(d->tastoSu(Qt::Key_F8, Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_TRUE(d->tastoSu(Qt::Key_F8, Qt::ShiftModifier));
    // Only one row is listed, so SelectRow counts from 1, unlike item, which counts from 0.
    d->InfoAggiuntive()->SelectRow(1);
    EXPECT_TRUE(d->tastoSu(Qt::Key_F7, Qt::ShiftModifier));
    // Enter, pressed on the list, reaches the dialog before the list.
    d->InfoAggiuntive()->setFocus();
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so its effect is already in aperti at the next line.
    QCoreApplication::sendEvent(d->InfoAggiuntive(), &invio);
    // F8 on page 3, F7 and Enter give the three entries. F8 on page 0 and F8 with Alt added none.
    EXPECT_EQ(aperti, (std::vector<std::string>{"nuova", "modifica", "modifica"}));
    d->KalInput(0)->setFocus();
    EXPECT_FALSE(d->tastoGiu(Qt::Key_Return, Qt::NoModifier)) << "Enter elsewhere is the input's";
    // Ctrl+F9 is the button's: while the button is shut it does nothing, and is still taken.
    d->GestionePresenze()->setEnabled(false);
    EXPECT_TRUE(d->tastoSu(Qt::Key_F9, Qt::ControlModifier));
    EXPECT_FALSE(d->tastoSu(Qt::Key_F9, Qt::ShiftModifier));
    // The hook is reached through a shared object and its lambda refers to the local aperti, so it
    // is cleared before the test ends.
    finestreSezioni().eseguiDialogo = {};
}

TEST_F(ElementoUniemensCig, LaSezioneApreIlDialogo) {
    ucUniemensCig s;
    s.IUCGest_ImVar(1);
    s.IUCGest_Record(teleR.get());
    s.ImpostaProprieta("RecordMTele", mtele.get());
    // The cast keeps the argument an AISRecord pointer; a bare nullptr would have the type
    // std::nullptr_t.
    s.ImpostaProprieta("RecordATele", static_cast<toolbox::AISRecord*>(nullptr));
    s.IUCGest_myPds(&a.pds);
    s.CodiceAzienda(1);
    // The controls are attached once the section has its records, descriptors and company, and
    // before it is shown.
    s.IUCGest_sbAttachDetachCtls(true);
    s.Show();
    std::string aperto;
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& dialogo) {
        auto* e = dynamic_cast<frmInsModUniemensCig*>(&dialogo);
        // ASSERT_NE leaves only the lambda. If another dialog were opened, aperto would stay empty
        // and the comparison after the click would fail as well.
        ASSERT_NE(e, nullptr);
        aperto = e->TipoElemento()->text().toStdString();
        dialogo.Annulla();
    };
    s.Elenco(0).ButtonClick("Nuovo");
    finestreSezioni().eseguiDialogo = {};
    EXPECT_EQ(aperto, "Elemento inserito manualmente");
    // The dialog was cancelled, so opening it from the section must not have stored an element.
    EXPECT_EQ(a.conta("unicig_r"), 0);
}

}  // namespace
}  // namespace kal::desk::editor

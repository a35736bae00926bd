// The company reconciliation by cause of the position's month: the causes of the workers'
// reconciliation records split by their grouping codes, the workers counted and the amounts
// summed as a consultant checks them against the payslips, the totals, the work archive gone with
// the window, and both reconciliation windows' prints by link.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <stdexcept>

#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/frm_quadratura_azi_cau.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/stampa_quadratura_collegata.hpp"
#include "filing_desk/editor/tests/stampa_prova.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/driver/quadratura_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor {
namespace {

// Ties the test data together: the inps record, the month's atele, each mtele and tele_r record
// and the filter expected in the prints all carry this code. It fills the ten characters that the
// blank filter is compared with in the print test.
constexpr const char* POSIZIONE = "5100234567";

// One employee of March 2024: payroll code, tax code, UniEmens qualifications (worker type,
// full or part time, open-ended or fixed term) and contribution type, taxable pay and the
// month's contribution (34.65% of the taxable pay).
struct Dipendente {
    int codice;
    const char* codiceFiscale;
    // Read by position in dipendente(): "2FI00" splits into "2", "F", "I" and "00", the last two
    // characters together being the contribution type. The string therefore needs all five
    // characters.
    const char* qualifiche;
    // Decimal text with a point. dipendente() stores it as the pay data's contribution and
    // riepilogo() as the debit amount, so both sides agree for a worker.
    const char* contributo;
};
// ROSSI and VERDI share the same qualifications so that they fall on one line: 866.25 + 727.65 =
// 1,593.90 for two workers. BIANCHI differs in worker type and term, which keeps his 658.35 apart.
constexpr Dipendente ROSSI{1, "RSSMRA80A01H501U", "2FI00", "866.25"};  // clerk, 2,500.00
constexpr Dipendente VERDI{2, "VRDLGU75C12F205G", "2FI00", "727.65"};  // clerk, 2,100.00
constexpr Dipendente BIANCHI{3, "BNCLRA90D45L219Q", "1FD00",
                             "658.35"};  // fixed-term worker, 1,900.00

// One credit item of a reconciliation record. Both pointers are borrowed, so the strings must
// outlive the riepilogo() call, and codice must have at least four characters because exactly four
// are read from it.
struct Voce {
    const char* codice;
    const char* importo;
};

using prova::JobStampaProva;
using prova::StampaRegistrata;

// Every test starts from the same month: three workers with card, worker record and pay data, but
// no reconciliation record. A test adds those with riepilogo(), then either opens a window through
// its sbApri function, with a callback that inspects the dialog while it is open, or builds the
// form itself.
class QuadraturaPerCausale : public ::testing::Test {
  protected:
    QuadraturaPerCausale() {
        // Qt needs its application object before any widget exists, so this comes ahead of
        // everything else.
        prova::assicuraApplicazioneQt();
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base",
                              "/usr/sub/base", "/usr/sub/0001"})
            radice.cartellaDati(c);
        // All five start empty. mtele and tele_r are filled by dipendente() further down, tele_ril
        // only by the tests that call riepilogo().
        for (const char* a : {"tele_ril", "tsub_ril", "mtele", "tele_r", "tele_rv"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        testing::creaArchivio("inps", "/usr/sub/base/inps");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Links the position's number 1 to its code: riepilogo() writes the number in
        // RIL_NUMERO_POSIZIONE, while atele and the worker records carry the code.
        testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                          .testo("IN_TIPO", "A")
                                                          .intero("IN_DITTA", 1)
                                                          .intero("IN_NUMERO", 1)
                                                          .testo("IN_CODICE", POSIZIONE)
                                                          .dati());
        // The field setters write in place, so the buffer must already have the full length of the
        // layout; blanks leave the untouched fields empty.
        std::string codice(pds::codm10::tracciato.lunghezza, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "L551");
        pds::setTesto(codice.data(), pds::codm10::CDM_DESCRIZIONE, "CONGUAGLIO");
        pds::setIntero(codice.data(), pds::codm10::CDM_SEZIONE, 17);
        testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        for (const Dipendente* d : {&ROSSI, &VERDI, &BIANCHI})
            dipendente(*d);

        // The routine table holds plain function pointers. All eight are set before the table is
        // handed over, and the table is a member, so it stays valid for as long as the test runs.
        routine.QuadraturaAziCau_fnFileTempCreaW32 = &QuadraturaAziCau_fnFileTempCreaW32;
        routine.QuadraturaAziCau_fnFileTempScriviW32 = &QuadraturaAziCau_fnFileTempScriviW32;
        routine.QuadraturaAziCau_fnElaboraTotaliW32 = &QuadraturaAziCau_fnElaboraTotaliW32;
        routine.QuadraturaAziCau_sbFileTempCancellaW32 = &QuadraturaAziCau_sbFileTempCancellaW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavCreaW32 =
            &fnSezioneUniEmens_FileQuadraturaLavCreaW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 =
            &fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavTotaliW32 =
            &fnSezioneUniEmens_FileQuadraturaLavTotaliW32;
        routine.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 =
            &sbSezioneUniEmens_FileQuadraturaLavCancellaW32;
        impostaRoutineEditor(&routine);

        // Year, month, company and position match the keys written by dipendente() and
        // riepilogo(); changing one here alone would separate the window from its data.
        atele.ImpostaBuffer(testing::CostruttoreRecord("atele")
                                .testo("AT_TIPO", "A")
                                .intero("AT_ANNO", 2024)
                                .intero("AT_MESE", 3)
                                .intero("AT_DITTA", 1)
                                .testo("AT_POSIZIONE", POSIZIONE)
                                .dati());
        // The options carry the same month as atele. The print test finds this year again in the
        // buffer it receives, read through PAR_ANNO.
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    }
    // Undoes what outlives the fixture. The window callback captures a test's locals by reference
    // and the routine pointer refers to a member, so neither may remain set for the next test. The
    // body runs before the members are destroyed, so the table is still alive when its pointer is
    // cleared.
    ~QuadraturaPerCausale() override {
        impostaEsecuzioneFinestreQuadratura({});
        impostaRoutineEditor(nullptr);
        shell::rimuoviProgId(PROGID_STAMPA_QUADRATURA_CAUSALI);
        shell::rimuoviProgId(PROGID_STAMPA_QUADRATURA_AZIENDALE);
    }

    // The payroll card, the declaration's worker record (element 1) and its pay data.
    static void dipendente(const Dipendente& d) {
        testing::aggiungiRecord("/usr/pag/0001/dip",
                                testing::CostruttoreRecord("dip")
                                    .testo("DIP_TIPO", "A")
                                    .intero("DIP_NUMERO", d.codice)
                                    .intero("DIP_ANNO", 2024)
                                    .testo("DIP_CODICE_LAVORATORE", d.codiceFiscale)
                                    .dati());
        // Keyed by month, position, tax code and progressive 1. The tele_r record below repeats
        // these values, which is how the pay data belongs to this worker record.
        std::string m = testing::CostruttoreRecord("mtele")
                            .testo("MT_TIPO", "DC")
                            .intero("MT_MESE", 3)
                            .intero("MT_ANNO", 2024)
                            .testo("MT_POSIZIONE", POSIZIONE)
                            .testo("MT_LAVORATORE", d.codiceFiscale)
                            .intero("MT_PROGRESSIVO", 1)
                            .dati();
        const std::string q(d.qualifiche);
        namespace mt = pds::mtele;
        pds::setTesto(m.data(), mt::MT_TIPO_LAVORATORE, q.substr(0, 1));
        pds::setTesto(m.data(), mt::MT_PART_TIME, q.substr(1, 1));
        pds::setTesto(m.data(), mt::MT_TEMPO_DETERMINATO, q.substr(2, 1));
        pds::setTesto(m.data(), mt::MT_TIPO_CONTRIBUZIONE, q.substr(3, 2));
        testing::aggiungiRecord("/usr/lav/0001/mtele", m);
        std::string r = testing::CostruttoreRecord("tele_r")
                            .testo("TR_TIPO", "RC")
                            .intero("TR_MESE", 3)
                            .intero("TR_ANNO", 2024)
                            .testo("TR_POSIZIONE", POSIZIONE)
                            .testo("TR_LAVORATORE", d.codiceFiscale)
                            .intero("TR_PROGRESSIVO", 1)
                            .intero("TR_PROGRESSIVO_2", 1)
                            .dati();
        // The amount is set on the finished buffer because it is a decimal field, written with
        // setDec rather than as text or integer.
        pds::setDec(r.data(), pds::tele_r::TR_CONTRIBUTO, testing::dec(d.contributo));
        testing::aggiungiRecord("/usr/lav/0001/tele_r", r);
    }
    // The worker's March reconciliation record: the contribution of his element 1 on the debit
    // side, the given credit items.
    static void riepilogo(const Dipendente& d, std::vector<Voce> avere) {
        namespace ril = pds::tele_ril;
        // The worker is identified here by payroll code, whereas mtele and tele_r use the tax
        // code; the dip card holds both and connects them.
        std::string r = testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 3)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", d.codice)
                            .dati();
        // The third of the four bytes is the number 1 itself, not the character '1', matching
        // MT_PROGRESSIVO in the worker record. The explicit length keeps the code at exactly four
        // bytes, the trailing blank included.
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view("10\x01 ", 4), 0);
        pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, testing::dec(d.contributo), 0);
        // Code and amount of an item go to the same occurrence k, which pairs them. An empty list
        // writes nothing on the credit side, leaving only the debit item.
        for (std::size_t i = 0; i < avere.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(avere[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO, testing::dec(avere[i].importo), k);
        }
        testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }

    // The list's lines: cause, Q1, Q2, Q3, workers, TC, debit, credit.
    static std::vector<std::string> righe(const KalListView& l) {
        // Turns each row into one string so that a whole list can be compared at once.
        // "|1|F|D|1|00|658,35|" is a row with no cause, Q1 "1", Q2 "F", Q3 "D", one worker, TC
        // "00", a debit of 658,35 and no credit.
        std::vector<std::string> v;
        for (int r = 0; r < l.rowCount(); ++r) {
            std::string riga;
            // Columns 1 and 7 are skipped, so a change in their content does not affect the
            // comparisons.
            for (int c : {0, 2, 3, 4, 5, 6, 8, 9}) {
                // QTableWidget returns null for a cell that was never given an item; it counts as
                // empty text, the same as a blank cell.
                const QTableWidgetItem* i = l.item(r, c);
                riga += (c == 0 ? "" : "|") +
                        (i != nullptr ? i->text().trimmed().toStdString() : std::string());
            }
            v.push_back(riga);
        }
        return v;
    }
    static bool archivioPresente(const std::string& percorso) {
        // The archive's data may lie under either file name, so it counts as gone only when
        // neither exists.
        return std::filesystem::exists(env::percorsoReale(percorso) + ".dat") ||
               std::filesystem::exists(env::percorsoReale(percorso) + "999.dat");
    }
    static void registraStampa(std::string_view progId, StampaRegistrata& r) {
        // The qualification matters: inside the class the bare name finds this member first and
        // the call would recurse without end.
        prova::registraStampa(progId, r);
    }
    static void premi(QWidget& w, int tasto, Qt::KeyboardModifiers modificatori) {
        // sendEvent delivers the key before it returns and does not take ownership, so the event
        // can live on the stack and the caller can check the result on the next line.
        QKeyEvent premuto(QEvent::KeyPress, tasto, modificatori);
        QApplication::sendEvent(&w, &premuto);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testing::RadiceTemporanea radice;
    RoutineEditor routine;
    shell::ClsClientApplication contesto;
    toolbox::AISRecord atele{*pds::trovaTracciato("atele")};
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

TEST_F(QuadraturaPerCausale, CausaliSommateSuiLavoratoriDellaPosizione) {
    testing::PromptScriptato prompt;
    // The two L551 credits share one line, 45 + 30 = 75,00 for two workers. BIANCHI has no credit
    // item and so adds a debit line only.
    riepilogo(ROSSI, {{"L551", "45"}});
    riepilogo(VERDI, {{"L551", "30"}});
    riepilogo(BIANCHI, {});
    std::vector<std::string> viste;
    std::string dare, avere, lavoro, titolo;
    bool stampaOfferta = true;
    // Runs while the window is open. What the test needs is copied into the locals, since the
    // checks after the opening call no longer have a window to ask. A failed ASSERT leaves only
    // this callback, not the test.
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        auto* f = dynamic_cast<frmQuadraturaAziCau*>(&finestra);
        ASSERT_NE(f, nullptr);
        viste = righe(*f->Lista());
        dare = f->Totale(0);
        avere = f->Totale(1);
        titolo = f->windowTitle().toStdString();
        lavoro = f->PercorsoLavoro();
        stampaOfferta = f->PulsanteStampa()->isEnabled();
        // The archive must exist at this point; the same path is checked again after the window
        // has closed, when it must be gone.
        EXPECT_TRUE(archivioPresente(lavoro));
    });
    sbApriQuadraturaAziendaleCausale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    EXPECT_EQ(titolo, "Quadratura aziendale - Dettaglio per causale");
    // The contribution of each element is its pay data's; the two clerks of the same
    // qualifications make one line of two workers, the fixed-term worker one of his own. The
    // contribution family has no code of its own to show.
    EXPECT_EQ(viste, (std::vector<std::string>{"|1|F|D|1|00|658,35|", "|2|F|I|2|00|1.593,90|",
                                               "L551|2|F|I|2|00||75,00"}));
    // The debit total sums the debit lines only, the credit total the credit lines only.
    EXPECT_EQ(dare, "2.252,25");
    // Debit is 658,35 + 1.593,90 = 2.252,25 and credit is 45 + 30.
    EXPECT_EQ(avere, "75,00");
    // The desk has the print by cause: the print is offered. The work archive goes with the
    // window.
    EXPECT_TRUE(stampaOfferta);
    EXPECT_EQ(lavoro, radice.home() + "/quaziext");
    EXPECT_FALSE(archivioPresente(lavoro));
}

TEST_F(QuadraturaPerCausale, MeseSenzaRiepiloghiERiaperturaDaCapo) {
    testing::PromptScriptato prompt;
    std::vector<int> righeLista;
    std::vector<std::string> totali;
    int visibili = 0;
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        // Casting to a reference throws std::bad_cast if another kind of window is opened, so no
        // null check is needed.
        auto& f = dynamic_cast<frmQuadraturaAziCau&>(finestra);
        righeLista.push_back(f.Lista()->RowCount());
        totali.push_back(f.Totale(0) + "/" + f.Totale(1));
        // Overwritten at each opening. The range checks below come before the second opening and
        // so concern the empty list.
        visibili = f.RigheVisibili();
    });
    sbApriQuadraturaAziendaleCausale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    // The list keeps its smallest height, the spacing of its rows taken off.
    EXPECT_GE(visibili, 1);
    EXPECT_LE(visibili, 10);
    // Opened again after the month was computed: the lines are built anew.
    riepilogo(BIANCHI, {});
    // The callback is still installed, so this opening appends a second entry to both vectors: one
    // debit line for BIANCHI, 658,35 with no credit.
    sbApriQuadraturaAziendaleCausale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    EXPECT_EQ(righeLista, (std::vector<int>{0, 1}));
    EXPECT_EQ(totali, (std::vector<std::string>{"0,00/0,00", "658,35/0,00"}));
}

TEST_F(QuadraturaPerCausale, QuarantaRigheScorronoInTrentaAlPiu) {
    testing::PromptScriptato prompt;
    // One worker with forty credit causes of his own.
    std::vector<std::string> codici;
    // Gives L500 to L539, always four characters as riepilogo() requires, and none equal to the
    // fixture's L551.
    for (int i = 0; i < 40; ++i) {
        codici.push_back(fmt::format("L{:03d}", 500 + i));
        std::string codice(pds::codm10::tracciato.lunghezza, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, codici.back());
        pds::setTesto(codice.data(), pds::codm10::CDM_DESCRIZIONE, "RECUPERO " + codici.back());
        pds::setIntero(codice.data(), pds::codm10::CDM_SEZIONE, 17);
        testing::aggiungiRecord("/usr/pag/base/codm10", codice);
    }
    // Filled in a loop of its own because it keeps pointers into codici: adding to that vector
    // could move its strings and leave the earlier pointers dangling.
    std::vector<Voce> avere;
    for (const std::string& c : codici)
        avere.push_back({c.c_str(), "12.50"});
    riepilogo(ROSSI, avere);
    std::vector<int> visibili;
    int righeLista = 0;
    std::string credito;
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        auto& f = dynamic_cast<frmQuadraturaAziCau&>(finestra);
        visibili.push_back(f.RigheVisibili());
        righeLista = f.Lista()->RowCount();
        credito = f.Totale(1);
    });
    sbApriQuadraturaAziendaleCausale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    // Forty credit lines plus the one debit line of the contribution. These two checks must stay
    // ahead of the second opening, which overwrites both values.
    EXPECT_EQ(righeLista, 41);
    // 40 × 12.50 = 500,00.
    EXPECT_EQ(credito, "500,00");
    // The list grows with its lines up to thirty rows (less the spacing), then scrolls.
    testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    // The archive has just been created again, so this opening shows the month without the forty
    // causes and supplies the shorter height to compare with the first.
    sbApriQuadraturaAziendaleCausale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    // Stops the test here if either opening failed to report, as the next lines index both
    // entries.
    ASSERT_EQ(visibili.size(), 2u);
    EXPECT_LE(visibili[0], 30);
    EXPECT_GT(visibili[0], visibili[1]);
}

TEST_F(QuadraturaPerCausale, StampaPerCollegamentoDellaPosizione) {
    testing::PromptScriptato prompt;
    riepilogo(ROSSI, {});
    StampaRegistrata stampa;
    // Registered before the form loads, under the identifier that the fixture's destructor
    // removes. The recorder is a local that must outlive the prints.
    registraStampa(PROGID_STAMPA_QUADRATURA_CAUSALI, stampa);
    // Built directly instead of through sbApriQuadraturaAziendaleCausale, so that the test can
    // send keys to it one after another. The records, the application and the company are set
    // before Carica() loads the lines.
    frmQuadraturaAziCau f;
    f.Record(&atele);
    f.RecordOpzioni(&opzioni);
    f.ChildApp(&contesto);
    f.CodiceAzienda(1);
    f.Carica();
    ASSERT_TRUE(f.PulsanteStampa()->isEnabled());
    // F8 alone and with Ctrl or Alt print nothing.
    premi(f, Qt::Key_F8, Qt::NoModifier);
    premi(f, Qt::Key_F8, Qt::ShiftModifier | Qt::ControlModifier);
    premi(f, Qt::Key_F8, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(stampa.mostrate, 0);
    premi(f, Qt::Key_F8, Qt::ShiftModifier);
    // Shift+F8 is the only combination of the four that prints. The recorder's buffer and
    // parameters are read from here on, hence the ASSERT.
    ASSERT_EQ(stampa.mostrate, 1);
    // The options record as it is, but for the position of the shown month.
    EXPECT_EQ(pds::testo(stampa.buffer, pds::parametri::PAR_FILTRO_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::intero(stampa.buffer, pds::parametri::PAR_ANNO), 2024);
    // The window's own options keep a blank filter: the position went only into the buffer handed
    // to the print, so printing does not alter the caller's record.
    EXPECT_EQ(pds::testo(opzioni.Buffer(), pds::parametri::PAR_FILTRO_POSIZIONE),
              std::string(10, ' '));
    ASSERT_EQ(stampa.parametri.size(), 3u);
    // The parameters are positional: the window's handle narrowed to 32 bits, a zero, then the
    // link marker. std::get throws if a parameter holds another type, so the types are checked
    // along with the values.
    EXPECT_EQ(std::get<int32_t>(stampa.parametri[0]), static_cast<int32_t>(ui::hWndDi(&f)));
    EXPECT_EQ(std::get<int32_t>(stampa.parametri[1]), 0);
    EXPECT_EQ(std::get<std::string>(stampa.parametri[2]), "BYLINK");

    // A print of this kind already running: told, and nothing printed.
    stampa.attiva = true;
    // The message must be expected before the click that raises it. \xE0 is the single Latin-1
    // byte for the accented "a", and the blank after it ends the escape.
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "Stampa Quadratura aziendale - Dettaglio per causale gi\xE0 attiva");
    f.PulsanteStampa()->click();
    // Still the one print from before: the request was turned down while the other was active.
    EXPECT_EQ(stampa.mostrate, 1);
    EXPECT_EQ(prompt.mostrati().back().titolo, "Attenzione!!");
    // A print that fails is told; the window stays.
    stampa.attiva = false;
    // The running state is cleared first, so that the request gets past that check and reaches the
    // failure.
    stampa.fallisce = true;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore nella stampa Quadratura aziendale - Dettaglio per causale");
    premi(f, Qt::Key_F8, Qt::ShiftModifier);
    // Both expected messages, the notice and the error, have been shown.
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(QuadraturaPerCausale, DallaQuadraturaAziendale) {
    testing::PromptScriptato prompt;
    riepilogo(VERDI, {{"L551", "30"}});
    StampaRegistrata stampa;
    registraStampa(PROGID_STAMPA_QUADRATURA_AZIENDALE, stampa);
    std::vector<std::string> finestre;
    // Serves both windows. Clicking the detail button opens the second window from within the
    // first one's callback, so this function is entered again before the outer call ends;
    // recording the name first gives the order company window, then cause window.
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        finestre.push_back(finestra.objectName().toStdString());
        if (auto* f = dynamic_cast<frmQuadraturaAzi*>(&finestra)) {
            ASSERT_TRUE(f->PulsanteDettaglioPerCausale()->isEnabled());
            f->PulsanteDettaglioPerCausale()->click();
            ASSERT_TRUE(f->PulsanteStampa()->isEnabled());
            premi(*f, Qt::Key_F8, Qt::ShiftModifier);
        } else if (auto* c = dynamic_cast<frmQuadraturaAziCau*>(&finestra)) {
            // VERDI's contribution on the debit side and his L551 credit of 30.
            EXPECT_EQ(c->Lista()->RowCount(), 2);
            EXPECT_EQ(c->Totale(1), "30,00");
        }
    });
    sbApriQuadraturaAziendale(1, &contesto, nullptr, nullptr, &atele, &opzioni);
    EXPECT_EQ(finestre, (std::vector<std::string>{"frmQuadraturaAzi", "frmQuadraturaAziCau"}));
    // The company reconciliation's print gets the shown position too.
    ASSERT_EQ(stampa.mostrate, 1);
    EXPECT_EQ(pds::testo(stampa.buffer, pds::parametri::PAR_FILTRO_POSIZIONE), POSIZIONE);
    EXPECT_EQ(std::get<std::string>(stampa.parametri[2]), "BYLINK");
}

}  // namespace
}  // namespace kal::desk::editor

// The entertainment declaration's company data of March 2024 of company 0001: the amount owed
// for the month recomputed through the engine into the section's reconciliation archive, and the
// reconciliation window over that archive, with its worker lines, totals and print by link.
//
// The month's detail rows of the position (ex-ENPALS pension fund, 33% of the pay: 9.19% worker
// and 23.81% employer; the additional 1% on the month's pay above the 2024 first pension band of
// 55,448.00 / 12 = 4,621.00):
//   Rossi  2,000.00 -> 660.00 ordinary, 50.00 pension deductions;   500.00 -> 165.00
//   Verdi  5,000.00 -> 1,650.00 ordinary; 300.00 -> 99.00; additional 1% x (5,300.00 - 4,621.00)
//          = 6.79 on the first row
// Ordinary 660.00 + 165.00 + 1,650.00 + 99.00 = 2,574.00; with 6.79 and 50.00 the company owes
// 2,630.79. Rossi's February row and Verdi's row of another position do not count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/frm_enp_quadratura_azi.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_enp_dati_azienda.hpp"
#include "filing_desk/editor/stampa_quadratura_collegata.hpp"
#include "filing_desk/editor/tests/stampa_prova.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/os/cartella_privata.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

namespace ex = pds::exenpdet;
namespace at = pds::atele;

// A position other than the one the company record carries; a March row filed under it must stay
// out of the amount owed.
constexpr const char* ALTRA_POSIZIONE = "5512345678";

// One detail row as the tests write it. The amounts are decimal text with a point, as the record
// builder takes them, while the screen shows the same values with a decimal comma. `progressivo`
// goes into EXE_PROGRESSIVO_2; EXE_PROGRESSIVO is 1 for every row.
struct RigaDettaglio {
    const char* lavoratore;
    int mese;
    const char* posizione;
    int progressivo;
    const char* imponibile;
    const char* normale;
    const char* aggiuntiva;
    const char* trattenute;
};

// The first four rows count; the last two differ from them in one respect each, the month or the
// position. Were the February row let in, the amount would rise by 330.00 to 2,960.79; the other
// position's row would bring 200.00 and 2,830.79, so a wrong total tells which filter failed.
constexpr RigaDettaglio RIGHE_MESE[] = {
    {prova::CF, 3, prova::POSIZIONE, 1, "2000.00", "660.00", "0", "50.00"},
    {prova::CF, 3, prova::POSIZIONE, 2, "500.00", "165.00", "0", "0"},
    {prova::CF_ALTRO, 3, prova::POSIZIONE, 1, "5000.00", "1650.00", "6.79", "0"},
    {prova::CF_ALTRO, 3, prova::POSIZIONE, 2, "300.00", "99.00", "0", "0"},
    {prova::CF, 2, prova::POSIZIONE, 1, "1000.00", "330.00", "0", "0"},
    {prova::CF_ALTRO, 3, ALTRA_POSIZIONE, 1, "606.06", "200.00", "0", "0"},
};

// Each test starts from an empty detail archive, one registry card and a company record for March
// 2024. Rows are added first and the section hosted afterwards, because hosting already computes
// the amount. The company and options records belong to the fixture and so outlive the sections,
// which are locals of the tests.
class DatiAziendaEnpals : public ::testing::Test {
  protected:
    DatiAziendaEnpals() {
        // The entry is filled with the engine's real routine, so the expected amounts come from an
        // actual computation and not from a canned answer.
        routine.ExEnpals_fnFileQuadraturaScriviW32 = &ExEnpals_fnFileQuadraturaScriviW32;
        impostaRoutineEditor(&routine);
        // The empty detail template the section copies.
        EXPECT_EQ(pds::generaModello(a.radice.dati(), ex::tracciato), 0);
        // The archive is created without rows, which lets a test check the month that has nothing
        // to total before it adds any.
        testing::creaArchivio("exenpdet", "/usr/lav/0001/exenpdet");
        testing::creaArchivio("lavdip", "/usr/lav/0001/lavdip");
        // Only the first worker gets a registry card. The window test relies on the second one
        // having none, so adding a card here would remove the warning it expects.
        testing::aggiungiRecord("/usr/lav/0001/lavdip",
                                testing::CostruttoreRecord("lavdip")
                                    .testo("LV_TIPO", "A")
                                    .intero("LV_NUMERO", 1)
                                    .intero("LV_ANNO", 0)
                                    .testo("LV_CODICE_LAVORATORE", prova::CF)
                                    .testo("LV_COGNOME", "ROSSI")
                                    .testo("LV_NOME", "MARIO")
                                    .dati());
        azienda = a.vuoto(at::tracciato.numeroLayout);
        azienda->Campo("ATANNO")->ImpostaIntero(2024);
        azienda->Campo("ATMESE")->ImpostaIntero(3);
        azienda->Campo("ATMATRINPS")->ImpostaValore(prova::POSIZIONE);
        azienda->Campo("ATRAG")->ImpostaValore("SPETTACOLI ROMANI SRL");
        azienda->Campo("ATCODFIS")->ImpostaValore("01234567897");
        // Year and month are set in the options as well as in the company record, and the two must
        // agree for the March rows to be the ones expected.
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    }
    // Undoes what the tests install outside the fixture. The window hook captures test locals by
    // reference and the print registration uses a test's local recorder, both gone by now;
    // `routine` is still alive here, since members are destroyed after this body, so its pointer
    // is withdrawn in time.
    ~DatiAziendaEnpals() override {
        impostaEsecuzioneFinestreQuadratura({});
        impostaRoutineEditor(nullptr);
        shell::rimuoviProgId(PROGID_STAMPA_QUADRATURA_ENPALS);
    }

    // Appends rows straight to the archive, without going through a section. A section already
    // hosted does not take part in this, so its archive reflects new rows only after a refresh.
    static void righe(std::initializer_list<RigaDettaglio> elenco) {
        for (const RigaDettaglio& r : elenco)
            testing::aggiungiRecord("/usr/lav/0001/exenpdet",
                                    testing::CostruttoreRecord("exenpdet")
                                        .intero("EXE_ANNO", 2024)
                                        .intero("EXE_MESE", r.mese)
                                        .testo("EXE_POSIZIONE", r.posizione)
                                        .testo("EXE_LAVORATORE", r.lavoratore)
                                        .intero("EXE_PROGRESSIVO", 1)
                                        .intero("EXE_PROGRESSIVO_2", r.progressivo)
                                        .testo("EXE_CODICE", "RN")
                                        .decimale("EXE_IMPONIBILE", r.imponibile)
                                        .decimale("EXE_CONBASE", r.normale)
                                        .decimale("EXE_CONAGG", r.aggiuntiva)
                                        .decimale("EXE_TRATPENS", r.trattenute)
                                        .dati());
    }
    // An array does not convert to an initializer list, so each row is passed as a list of one.
    // Call it once per test, since every call appends all the rows again.
    static void tuttiIMesi() {
        for (const RigaDettaglio& r : RIGHE_MESE) righe({r});
    }

    // Creates the section by its registered name, hands it the options and only then hosts it,
    // because the amount is read straight after hosting. The function returns a value, so the
    // fatal gtest assertions cannot be used: a failed cast is recorded and null returned, which
    // callers must test before using `enp`.
    std::unique_ptr<ControlloSezione> ospita() {
        auto s = creaSezione("KalFilingDesk.ucEnpDatiAzienda");
        auto* sezione = dynamic_cast<ucEnpDatiAzienda*>(s.get());
        EXPECT_NE(sezione, nullptr);
        if (sezione == nullptr) return nullptr;
        EXPECT_TRUE(sezione->ImpostaProprieta("RecordOpzioni", &opzioni));
        a.ospita(*sezione, *azienda);
        return s;
    }
    // The cast to a reference throws on a wrong type, but the pointer must already be known not to
    // be null.
    static ucEnpDatiAzienda& enp(std::unique_ptr<ControlloSezione>& s) {
        return dynamic_cast<ucEnpDatiAzienda&>(*s);
    }
    // Counts the rows of an archive with the detail layout. The result -1 means it could not be
    // opened, which keeps a missing archive apart from an empty one, 0. A status other than 0 from
    // either read ends the count.
    static int contaRighe(const std::string& percorso) {
        toolbox::AISArchivio archivio;
        if (!archivio.OpenTable(percorso, 1, 1, 0)) return -1;
        toolbox::AISRecord r(ex::tracciato);
        r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        int n = 0;
        for (int s = r.Requery(); s == 0; s = r.MoveNext()) ++n;
        return n;
    }
    // Sends only the key release, without a press. sendEvent delivers before it returns and does
    // not take ownership, so the event can live on the stack and the effect can be checked on the
    // next line.
    static void premi(QWidget& w, int tasto, Qt::KeyboardModifiers modificatori) {
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, modificatori);
        QApplication::sendEvent(&w, &rilasciato);
    }

    prova::Ambiente a;
    RoutineEditor routine;
    std::unique_ptr<toolbox::AISRecord> azienda;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

// The cases share one fixture and their order matters: the empty month comes first, because rows
// added for the second case stay in the archive.
TEST_F(DatiAziendaEnpals, ImportoDaVersareDelMeseEDellaPosizione) {
    testing::PromptScriptato prompt;
    struct Caso {
        const char* nome;
        bool conRighe;
        const char* importo;
        int lavoratori;
    };
    const Caso casi[] = {{"no detail row of the month", false, "0,00", 0},
                         {"two workers with two rows each", true, "2.630,79", 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.conRighe) tuttiIMesi();
        // Declared outside the block so that the path is still known once the section is gone and
        // its files can be looked for.
        std::string archivio;
        {
            auto s = ospita();
            ASSERT_NE(s, nullptr);
            ucEnpDatiAzienda& sezione = enp(s);
            EXPECT_EQ(sezione.KalDisplay(1)->text(), "SPETTACOLI ROMANI SRL");
            EXPECT_EQ(sezione.KalDisplay(0)->text(), "01234567897");
            EXPECT_EQ(sezione.KalDisplay(2)->text().toStdString(), c.importo);
            // Computing and showing the amount must not mark the company record as changed, or
            // merely opening the section would look like an edit.
            EXPECT_FALSE(azienda->IsChanged());
            archivio = sezione.PercorsoQuadratura();
            // The archive holds one row per worker, so the four counted detail rows become 2. With
            // no detail rows it must still exist and be empty: the expected 0 differs from the -1
            // of a failed opening.
            EXPECT_EQ(contaRighe(archivio), c.lavoratori);
            // A refresh rebuilds the archive from the empty template: nothing adds up twice.
            sezione.IUCGest_Refresh();
            EXPECT_EQ(sezione.KalDisplay(2)->text().toStdString(), c.importo);
            EXPECT_EQ(contaRighe(archivio), c.lavoratori);
            cValidate v;
            EXPECT_TRUE(sezione.IUCGest_Validate(v));
            EXPECT_EQ(v.Log().Conta(2) + v.Log().Conta(1), 0);
        }
        // The section was destroyed at the end of the block; its data file, its index and then the
        // folder holding them must all be gone.
        EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(archivio + ".dat")));
        EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(archivio + ".idx")));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(archivio).parent_path()));
    }
}

// Two editors showing the company at once each total into an archive of their own, in a folder
// of a unique name in the user's private temporary folder, and each takes its folder away.
TEST_F(DatiAziendaEnpals, OgniSezioneHaLaSuaQuadraturaNellaCartellaPrivata) {
    testing::PromptScriptato prompt;
    tuttiIMesi();
    std::string primo, secondo;
    {
        // Both sections are alive together, so a path or folder shared between them would show up
        // here.
        auto s1 = ospita();
        auto s2 = ospita();
        ASSERT_NE(s1, nullptr);
        ASSERT_NE(s2, nullptr);
        primo = enp(s1).PercorsoQuadratura();
        secondo = enp(s2).PercorsoQuadratura();
        ASSERT_FALSE(primo.empty());
        EXPECT_NE(primo, secondo);
        const std::filesystem::path cartella = std::filesystem::path(primo).parent_path();
        EXPECT_EQ(cartella.parent_path().string(), os::fnCartellaTemporaneaPrivata());
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix; what follows it is left free, being the unique part.
        EXPECT_EQ(cartella.filename().string().rfind("exenpvis_", 0), 0u);
        // The file name is the same for every section; only the folder keeps the archives apart.
        EXPECT_EQ(std::filesystem::path(primo).filename().string(), "exenpvis");
        EXPECT_EQ(contaRighe(primo), 2);
        EXPECT_EQ(contaRighe(secondo), 2);
        // Destroying the first section must remove its own folder and leave the other's archive
        // readable with its 2 rows.
        s1.reset();
        EXPECT_FALSE(std::filesystem::exists(cartella));
        EXPECT_EQ(contaRighe(secondo), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(secondo).parent_path()));
}

// Covers the loss of the template after a good computation: the refresh cannot rebuild the archive
// and must neither report it nor blank the amount.
TEST_F(DatiAziendaEnpals, SenzaModelloLImportoResta) {
    testing::PromptScriptato prompt;
    tuttiIMesi();
    auto s = ospita();
    ASSERT_NE(s, nullptr);
    ucEnpDatiAzienda& sezione = enp(s);
    // Fixes the starting amount, so that finding it again after the refresh means it was kept.
    ASSERT_EQ(sezione.KalDisplay(2)->text(), "2.630,79");
    std::filesystem::remove(env::percorsoReale("/usr/lav/idx/exenpdet.dat"));
    sezione.IUCGest_Refresh();
    EXPECT_EQ(sezione.KalDisplay(2)->text(), "2.630,79") << "no message, the amount stays";
    // The window then finds no archive: it tells so and lists nothing.
    int aperte = 0;
    // The hook receives the window in place of its normal run. The counter matters because the
    // checks sit inside the hook: if it were never called, they would be skipped without a
    // failure.
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        auto& f = dynamic_cast<frmEnpQuadraturaAzi&>(finestra);
        ++aperte;
        EXPECT_EQ(f.Lista()->RowCount(), 0);
        EXPECT_FALSE(f.PulsanteStampa()->isEnabled());
        // With no archive the totals are empty text; with an archive a total of nothing reads
        // "0,00".
        for (int t = 0; t < 4; ++t) EXPECT_EQ(f.Totale(t), "");
    });
    // The expectation is set before the click, because the message appears while the click is
    // still being handled.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio <");
    sezione.cmdQuadratura()->click();
    EXPECT_EQ(aperte, 1);
    EXPECT_TRUE(prompt.esaurito());
}

// Cells and totals are copied out as text inside the hook, the only place where the window is at
// hand, and compared after the click returns.
TEST_F(DatiAziendaEnpals, QuadraturaPerLavoratoreETotali) {
    testing::PromptScriptato prompt;
    tuttiIMesi();
    desk::prova::StampaRegistrata stampa;
    // A recorder is registered under the print's name, so a print raises a counter and leaves its
    // buffer and parameters to inspect.
    desk::prova::registraStampa(PROGID_STAMPA_QUADRATURA_ENPALS, stampa);
    auto s = ospita();
    ASSERT_NE(s, nullptr);
    ucEnpDatiAzienda& sezione = enp(s);
    const std::string archivio = sezione.PercorsoQuadratura();
    std::vector<std::vector<std::string>> linee;
    std::vector<std::string> totali;
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        auto& f = dynamic_cast<frmEnpQuadraturaAzi&>(finestra);
        EXPECT_EQ(f.windowTitle(), "Quadratura");
        KalListView& lista = *f.Lista();
        for (int r = 0; r < lista.rowCount(); ++r) {
            std::vector<std::string> celle;
            for (int c = 0; c < lista.columnCount(); ++c)
                celle.push_back(lista.item(r, c)->text().toStdString());
            linee.push_back(celle);
        }
        for (int t = 0; t < 4; ++t) totali.push_back(f.Totale(t));
        // A fatal assertion here leaves only the hook, not the test; the later check on the number
        // of prints then stops the test too.
        ASSERT_TRUE(f.PulsanteStampa()->isEnabled());
        // Shift+F8 with Ctrl or Alt, or F8 alone, prints nothing; Shift+F8 prints.
        premi(f, Qt::Key_F8, Qt::ShiftModifier | Qt::ControlModifier);
        premi(f, Qt::Key_F8, Qt::ShiftModifier | Qt::AltModifier);
        premi(f, Qt::Key_F8, Qt::NoModifier);
        EXPECT_EQ(stampa.mostrate, 0);
        premi(f, Qt::Key_F8, Qt::ShiftModifier);
        EXPECT_EQ(stampa.mostrate, 1);
        // While the print job runs, a second print is refused.
        stampa.attiva = true;
        // The accented letter is a single Latin-1 byte. The space after it also ends the
        // hexadecimal escape, which would otherwise swallow any hex digit that followed.
        prompt.atteso(base::GenereMessaggio::Avviso, "Stampa Quadratura gi\xE0 attiva");
        f.PulsanteStampa()->click();
        EXPECT_EQ(stampa.mostrate, 1);
    });
    // Verdi has no registry card: told once, his line without names but in the totals.
    prompt.atteso(base::GenereMessaggio::Avviso,
                  std::string("Scheda anagrafica lavoratore <") + prova::CF_ALTRO +
                      "> non presente in archivio.");
    sezione.cmdQuadratura()->click();
    EXPECT_TRUE(prompt.esaurito());
    // Two name columns, then four amounts. The first worker has 660.00 + 165.00 = 825.00 and the
    // second 1,650.00 + 99.00 = 1,749.00. Zero amounts are blank in the lines.
    const std::vector<std::vector<std::string>> attese = {
        {"ROSSI", "MARIO", "825,00", "", "", "50,00"},
        {"", "", "1.749,00", "6,79", "", ""}};
    EXPECT_EQ(linee, attese);
    // The four totals follow the amount columns in order, 825.00 + 1,749.00 giving the first.
    // Unlike the lines, they show a zero as "0,00".
    EXPECT_EQ(totali, (std::vector<std::string>{"2.574,00", "6,79", "0,00", "50,00"}));
    // The print gets the position and the archive shown, ended by a NUL, in the options.
    ASSERT_EQ(stampa.mostrate, 1);
    EXPECT_EQ(pds::testo(stampa.buffer, pds::parametri::PAR_FILTRO_POSIZIONE), prova::POSIZIONE);
    const auto inizio =
        static_cast<std::size_t>(pds::opzioni_stampa::OS_PERCORSO_QUADRATURA_ENPALS.offset);
    // The comparison takes one character more than the path to include the NUL. It is appended as
    // a character, since a string literal holding only a NUL would add nothing.
    EXPECT_EQ(stampa.buffer.substr(inizio, archivio.size() + 1), archivio + '\0');
    EXPECT_EQ(std::get<std::string>(stampa.parametri[2]), "BYLINK");
}

// The archive's path and its NUL must fit the room after the print parameters: a path that fills
// it is printed, one a character longer is refused before the job starts, since the print would
// read a cut name.
TEST_F(DatiAziendaEnpals, UnPercorsoOltreIlSuoPostoNonSiStampa) {
    testing::PromptScriptato prompt;
    desk::prova::StampaRegistrata stampa;
    desk::prova::registraStampa(PROGID_STAMPA_QUADRATURA_ENPALS, stampa);
    QWidget finestra;
    finestra.setWindowTitle("Quadratura");
    const auto posto = static_cast<std::size_t>(
        pds::opzioni_stampa::OS_PERCORSO_QUADRATURA_ENPALS.lunghezza);
    // The prefix is 5 characters and one place is kept for the NUL, so the path has `posto` - 1
    // characters. With room for 100, that is 94 letters and a path of 99.
    const std::string pieno = "/tmp/" + std::string(posto - 1 - 5, 'q');
    EXPECT_TRUE(sbStampaQuadraturaCollegata(finestra, PROGID_STAMPA_QUADRATURA_ENPALS, &opzioni,
                                            azienda.get(), 1, pieno));
    ASSERT_EQ(stampa.mostrate, 1);
    const auto inizio =
        static_cast<std::size_t>(pds::opzioni_stampa::OS_PERCORSO_QUADRATURA_ENPALS.offset);
    // Without a length the comparison runs to the end of the buffer, so nothing may follow the
    // NUL.
    EXPECT_EQ(stampa.buffer.substr(inizio), pieno + '\0');
    prompt.atteso(base::GenereMessaggio::Errore, "Errore nella stampa Quadratura");
    // One more letter makes path and NUL `posto` + 1 characters. The call must return false and
    // leave the print counter at 1.
    EXPECT_FALSE(sbStampaQuadraturaCollegata(finestra, PROGID_STAMPA_QUADRATURA_ENPALS, &opzioni,
                                             azienda.get(), 1, pieno + "q"));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(stampa.mostrate, 1) << "no print of a cut path";
}

// The position's group code and number of activities, as the month's computation wrote them
// from the position 123456789, are shown and typed over as they are: the section checks neither.
TEST_F(DatiAziendaEnpals, CodiceGruppoENumeroAttivitaDellaPosizione) {
    testing::PromptScriptato prompt;
    // Set before hosting, so the inputs must load them from the record.
    azienda->Campo("AT_MOMCODGR")->ImpostaValore("123456");
    azienda->Campo("AT_MOMNUMATT")->ImpostaIntero(789);
    auto s = ospita();
    ASSERT_NE(s, nullptr);
    ucEnpDatiAzienda& sezione = enp(s);
    EXPECT_EQ(sezione.KalInput(2)->text().toStdString(), "123456");
    EXPECT_EQ(sezione.KalInput(4)->text().toStdString(), "789");
    // Typing must reach the record at once, the code as text and the number of activities as an
    // integer.
    prova::digita(sezione.KalInput(2), "654321");
    prova::digita(sezione.KalInput(4), "12");
    EXPECT_EQ(azienda->Campo("AT_MOMCODGR")->Valore(), "654321");
    EXPECT_EQ(azienda->Campo("AT_MOMNUMATT")->Intero(), 12);
    // An emptied code is tried as well: validation must still pass with no message of level 2 or
    // 1, so the field is not mandatory.
    prova::digita(sezione.KalInput(2), "");
    cValidate v;
    EXPECT_TRUE(sezione.IUCGest_Validate(v));
    EXPECT_EQ(v.Log().Conta(2) + v.Log().Conta(1), 0);
}

}  // namespace
}  // namespace kal::desk::editor

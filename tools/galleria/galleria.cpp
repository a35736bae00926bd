// Writes screenshots of chosen windows, offscreen, into a folder for review: the wizard's steps
// and the report window of a computation, with sample data in a temporary suite installation.
//
//   kal_galleria <folder>
//   kal_galleria <folder> <sample root>   the sample installation's own UniEmens-CIG month
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/colonne_vista.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/finestra_report.hpp"
#include "platform/ui/frm_progress.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_note.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/passo_selezione_dipendenti.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::galleria {
// The picture functions take the photographer as a callback, so the output folder and the count of
// failed pictures stay private to this program. They are declared by hand, not through a header: a
// parameter list changed on one side alone still compiles and fails at link time.
void fotografaPagineOpzioni(const std::function<void(QWidget&, const QString&)>& fotografa);
void fotografaEditore(const std::function<void(QWidget&, const QString&)>& fotografa);
void fotografaDettaglioEsoneri(const std::function<void(QWidget&, const QString&)>& fotografa);
void fotografaFinestreDenunciaAziendale(
    const std::function<void(QWidget&, const QString&)>& fotografa);
// The wage-supplement authorisation with its adjustments and its additional contribution.
void fotografaConguagliCig(const std::function<void(QWidget&, const QString&)>& fotografa);
// The worker sections' detail windows: regularisation act, company-contribution detail of the
// exemption, reconciliation lines of a mapped amount.
void fotografaDettagliSezioni(const std::function<void(QWidget&, const QString&)>& fotografa);
// The options pages of the print jobs.
void fotografaPagineStampe(const std::function<void(QWidget&, const QString&)>& fotografa);
// The windows of the declaration files.
void fotografaPagineFile(const std::function<void(QWidget&, const QString&)>& fotografa);
// The page of the declaration file import.
void fotografaPaginaImport(const std::function<void(QWidget&, const QString&)>& fotografa);
// The worker's row dialogs on their common frame.
void fotografaDialoghiRiga(const std::function<void(QWidget&, const QString&)>& fotografa);
// The UniEmens-CIG sections on the month of the sample installation made current; false when
// its data are not there.
bool fotografaUniemensCigEsempio(const std::function<void(QWidget&, const QString&)>& fotografa);
// The special-data sections built on the section frame.
void fotografaSezioniDatiParticolari(
    const std::function<void(QWidget&, const QString&)>& fotografa);
// The entertainment and agricultural declarations' sections.
void fotografaSezioniSpettacolo(const std::function<void(QWidget&, const QString&)>& fotografa);
// The notice period, flight allowance and home work sections.
void fotografaSezioniDatiParticolariI(
    const std::function<void(QWidget&, const QString&)>& fotografa);
// The individual management sections.
void fotografaSezioniGestioniIndividuali(
    const std::function<void(QWidget&, const QString&)>& fotografa);
// The public-sector browse sections.
void fotografaSezioniDma(const std::function<void(QWidget&, const QString&)>& fotografa);
// The entertainment company data with its reconciliation, and the agricultural worker list.
void fotografaQuadraturaEnpals(const std::function<void(QWidget&, const QString&)>& fotografa);
// The company declaration's workforce detail and the agricultural company declaration.
void fotografaForzaEAziendeAgricole(
    const std::function<void(QWidget&, const QString&)>& fotografa);
}  // namespace kal::galleria

namespace {

using namespace kal;

// Set by main before the first picture; fotografa builds the path of each picture from it.
QString cartellaUscita;
// Pictures that could not be written: the gallery fails when there is any.
int mancate = 0;

// Grabs the window at once and returns, so callers can change or close it straight afterwards.
// Pending events are handled first, because a window just shown may still have layout and paint
// work queued and would be pictured half laid out. `nome` is also the file name:
// "controlli_scheda" becomes controlli_scheda.png, and a name used twice overwrites the first
// picture.
void fotografa(QWidget& finestra, const QString& nome) {
    QApplication::processEvents();
    const QString percorso = QDir(cartellaUscita).filePath(nome + QStringLiteral(".png"));
    // QPixmap::save takes the format from the ".png" extension and returns false when the file
    // can't be written, for instance because the folder is missing.
    if (finestra.grab().save(percorso)) {
        std::printf("%s\n", percorso.toUtf8().constData());
    } else {
        std::fprintf(stderr, "impossibile scrivere %s\n", percorso.toUtf8().constData());
        // A failed picture is counted and the run goes on, so one bad file doesn't cost the
        // pictures after it.
        ++mancate;
    }
}

// Builds the company archive the wizards list their companies from, empty at first, then with
// three records. The temporary root must already stand, since the archive is created below it.
// False on the first failure, which ends main before any window opens.
bool creaRegistroDitte() {
    namespace ld = pds::lavditte;
    // ais_build needs the path on disk, while ArchivioAperto below is given the suite's own path
    // for the same archive.
    const std::string percorso = env::percorsoReale("/usr/lav/base/lavditte");
    // Drops the last part of the path to get the folder: "<root>/usr/lav/base/lavditte" gives
    // "<root>/usr/lav/base". mkpath creates the missing parents too and accepts a folder that
    // already exists.
    QDir().mkpath(QString::fromStdString(percorso).section(QLatin1Char('/'), 0, -2));
    // Keys and record length both come from the same descriptor, so the archive built here matches
    // the records added below.
    const auto chiavi = pds::descrizioniChiavi(ld::tracciato);
    if (isam::ais_build(percorso.c_str(), ld::tracciato.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 0) != 0)
        return false;
    isam::ArchivioAperto archivio("/usr/lav/base/lavditte", 'u', 'm');
    // The codes matter further down: the first wizard picks 1 and 7 and leaves 2 alone, and the
    // print wizard picks 1, whose worker archive is created under /usr/pag/0001.
    const std::pair<int, const char*> ditte[] = {{1, "ROSSI COSTRUZIONI S.R.L."},
                                                 {2, "BIANCHI TRASPORTI S.P.A."},
                                                 {7, "VERDI & FIGLI S.N.C."}};
    for (const auto& [codice, nome] : ditte) {
        // A fresh record for each company, so no value carries over from the one before.
        pds::Record r(ld::tracciato);
        r.setTesto(ld::LD_TIPO, "A");
        r.setIntero(ld::LD_DITTA, codice);
        r.setTesto(ld::LD_RAGIONE_SOCIALE, nome);
        if (archivio.aggiungi(r.immagine()) != 0) return false;
    }
    return true;
}

// The job's page of step 4 stands here as a plain page: the gallery shows the frame around it.
class PaginaEsempio : public ui::PaginaWizard {
  public:
    // The layout belongs to the page and reparents the label to it, so both are freed with the
    // page.
    PaginaEsempio() {
        auto* disposizione = new QVBoxLayout(this);
        disposizione->addWidget(new QLabel(QStringLiteral("Pagina delle opzioni della procedura")));
    }
    // There is nothing to check on the page, so it never holds the wizard back.
    bool Validate() override { return true; }
};

// Supplies the page of step 4 to both wizards in main, which share one instance; it keeps no
// state, so sharing is harmless.
class EventiGalleria : public ui::EventiWizard {
  public:
    // The answer goes back through the reference parameters; for other steps they are left as they
    // came.
    void OnStep(int, int passo, ui::PaginaWizard* pagina, int& azione, std::string& controllo,
                toolbox::AISRecord*&, int& dimensione, std::string&, std::string&) override {
        // Answers while the step has no page yet; once there is one, the step keeps it.
        if (passo == 4 && pagina == nullptr) {
            azione = 1;
            dimensione = 1;
            controllo = "Galleria.PaginaEsempio";
        }
    }
};

// The report is shown as the desk shows it, photographed instead of waiting for the user.
class PresentatoreGalleria : public ui::PresentatoreReport {
  public:
    // Uses show() and not a modal call, so it returns as soon as the picture is taken and the
    // local window is destroyed with it.
    void mostra(const std::string& percorso, const std::string& titolo) override {
        ui::FinestraReport finestra;
        finestra.carica(percorso, titolo);
        finestra.show();
        fotografa(finestra, QStringLiteral("finestra_report"));
    }
};

}  // namespace

// Two separate runs: with a sample root, the UniEmens-CIG pictures of that installation; without,
// the whole gallery on a temporary one. Exit code 2 means the folder argument is missing, 1 that
// data or pictures failed, 0 success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "uso: kal_galleria <cartella> [<radice dell'installazione di esempio>]\n");
        return 2;
    }
    // Must come before QApplication, whose constructor chooses the platform plugin; set later it
    // would have no effect and a display would be needed. It replaces a value already in the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    cartellaUscita = QString::fromLocal8Bit(argv[1]);
    // The result isn't looked at: a folder that can't be created shows up as pictures that can't
    // be saved.
    QDir().mkpath(cartellaUscita);
    // On the sample installation, the pages of its own month alone.
    if (argc >= 3) {
        std::error_code e;
        // Made absolute so the root doesn't depend on the current folder later on: "../suite"
        // given from /home/a/b becomes /home/a/suite. The error_code overload reports failure
        // without throwing.
        const std::string radice = std::filesystem::absolute(argv[2], e).lexically_normal();
        // The variable is inherited by processes started from here; the call after it sets the
        // root inside this one.
        setenv("KAL_RADICE_PROGRAMMI", radice.c_str(), 1);
        env::impostaRadiceProgrammi(radice);
        // Returns before the temporary installation is created, so the sample root stays the
        // current one.
        return galleria::fotografaUniemensCigEsempio(fotografa) ? 0 : 1;
    }

    // Declared ahead of the archives, wizards and windows that use it, so it is destroyed after
    // them.
    testing::RadiceTemporanea radice(true);
    if (!creaRegistroDitte()) {
        std::fprintf(stderr, "impossibile creare il registro delle aziende\n");
        return 1;
    }

    ui::WizardProcedura wizard;
    EventiGalleria eventi;
    wizard.Eventi(&eventi);
    wizard.Titolo("Denuncia mensile UNIEMENS");
    wizard.CartellaLavoro(radice.home());
    wizard.FileAziende(2, "lavmenteA_Uni");
    // Step 4 here has to agree with the step EventiGalleria answers for.
    wizard.PaginaPersonalizzata(0, 4, "uclavmente");
    // Ignores the control name it receives, so whichever name is asked for yields the same sample
    // page.
    wizard.CreatorePagine([](const std::string&) { return new PaginaEsempio; });
    // Queued before Show() because the timer fires once an event loop runs, and by then the wizard
    // has the window that finestra() returns. The lambda then plays the user, choosing,
    // photographing and moving on.
    QTimer::singleShot(0, [&wizard] {
        ui::DialogoWizard& finestra = *wizard.finestra();
        finestra.selezioneDitte().scegli(1);
        finestra.selezioneDitte().scegli(7);
        fotografa(finestra, QStringLiteral("wizard_passo2_aziende"));
        finestra.Avanti();
        fotografa(finestra, QStringLiteral("wizard_passo4_opzioni"));
        finestra.Avanti();
        fotografa(finestra, QStringLiteral("wizard_passo7_riepilogo"));
        // Moves on from the summary, which ends the wizard and lets Show() return to main.
        finestra.Avanti();
    });
    wizard.Show();

    // A print of one company: the step of its workers, then the summary with the print date.
    {
        // The order counts: the company's data folder, then the worker archive in it, then the
        // records.
        radice.cartellaDati("/usr/pag/0001");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        for (const auto& [codice, cognome, nome] :
             {std::tuple{3, "ROSSI", "MARIO"}, std::tuple{5, "BIANCHI", "ANNA"}})
            testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                             .testo("DIP_TIPO", "A")
                                                             .intero("DIP_NUMERO", codice)
                                                             .intero("DIP_ANNO", 2024)
                                                             .testo("DIP_COGNOME", cognome)
                                                             .testo("DIP_NOME", nome)
                                                             .dati());
        ui::WizardProcedura stampa;
        stampa.Eventi(&eventi);
        stampa.Titolo("Stampa quadratura individuale UNIEMENS");
        stampa.CartellaLavoro(radice.home());
        stampa.FileAziende(2, "QuaIndSt_A");
        // The workers' file and the selection level are what this wizard has beyond the first one;
        // they bring in the step where workers are chosen.
        stampa.FileDipendenti(2, "QuaIndSt_D");
        stampa.LivelloSelezione(2);
        stampa.PaginaPersonalizzata(0, 4, "ucQuaIndSt");
        stampa.CreatorePagine([](const std::string&) { return new PaginaEsempio; });
        std::array<char, 4> data{};
        // The selections take the print date as four raw bytes, so the day number of 10 May 2024
        // is packed as a 32-bit integer and not passed as text.
        core::salvaInt32(data.data(), core::numeroGiorno(2024, 5, 10));
        stampa.Selezioni().DataStampa(data);
        QTimer::singleShot(0, [&stampa] {
            ui::DialogoWizard& finestra = *stampa.finestra();
            // Company 1 alone, as no worker archive was created for the other two.
            finestra.selezioneDitte().scegli(1);
            finestra.Avanti();
            // Picks BIANCHI ANNA, code 5, and leaves ROSSI MARIO unpicked.
            finestra.selezioneDipendenti().scegli(5, false);
            fotografa(finestra, QStringLiteral("wizard_passo_lavoratori"));
            // Two moves in a row: the first lands on the sample page of step 4, already pictured
            // by the first wizard, the second on the summary.
            finestra.Avanti();
            finestra.Avanti();
            fotografa(finestra, QStringLiteral("wizard_riepilogo_data_stampa"));
            finestra.Avanti();
        });
        stampa.Show();
    }

    ui::frmProgress progresso;
    progresso.Progress().Titolo("Denuncia mensile UNIEMENS");
    progresso.Progress().Stile(3);
    labor::sbImpostaTestoFinestra(progresso.Progress().hWndTesto(),
                                  "Azienda 0001 ROSSI COSTRUZIONI S.R.L.|Calcolo del mese 03/2024");
    progresso.show();
    fotografa(progresso, QStringLiteral("finestra_progresso"));

    ui::ScrittoreReport report;
    report.Apri("cReport.log");
    report.ScriviRiga("Azienda 0001 ROSSI COSTRUZIONI S.R.L.");
    report.ScriviRiga("  1) Lavoratore RSSMRA80A01H501U: qualifica non indicata");
    report.ScriviRiga("  2) Lavoratore BNCLGU75B02F205K: retribuzione del mese a zero");
    report.ScriviRiga("");
    PresentatoreGalleria presentatore;
    // Has to be in place before MostraReport(), which would otherwise not reach the photographing
    // presenter. It is taken out again straight after, because the pointer refers to a local
    // object.
    ui::impostaPresentatoreReport(&presentatore);
    report.MostraReport();
    ui::impostaPresentatoreReport(nullptr);

    // These run while the temporary installation stands. fotografaUniemensCigEsempio isn't among
    // them, as it needs the sample installation's own month.
    galleria::fotografaPagineOpzioni(fotografa);
    galleria::fotografaEditore(fotografa);
    galleria::fotografaDettaglioEsoneri(fotografa);
    galleria::fotografaFinestreDenunciaAziendale(fotografa);
    galleria::fotografaConguagliCig(fotografa);
    galleria::fotografaDettagliSezioni(fotografa);
    galleria::fotografaPagineStampe(fotografa);
    galleria::fotografaPagineFile(fotografa);
    galleria::fotografaPaginaImport(fotografa);
    galleria::fotografaDialoghiRiga(fotografa);
    galleria::fotografaSezioniDatiParticolari(fotografa);
    galleria::fotografaSezioniSpettacolo(fotografa);
    galleria::fotografaSezioniDatiParticolariI(fotografa);
    galleria::fotografaSezioniGestioniIndividuali(fotografa);
    galleria::fotografaSezioniDma(fotografa);
    galleria::fotografaQuadraturaEnpals(fotografa);
    galleria::fotografaForzaEAziendeAgricole(fotografa);

    // The F5 list of the INPS positions declared in the month, as the options page opens it.
    ui::VistaTabella posizioni;
    desk::fnImpostaColonneVistaLavoratori(posizioni, "", desk::TITOLO_VISTA_LAVORATORI,
                                          desk::RIGHE_VISTA_LAVORATORI, "D");
    // Typed in, not read from an archive. The values follow the order of the columns set just
    // above, so a change to those columns has to be matched here.
    const std::vector<std::vector<std::string>> righe = {
        {"A", "2024", "3", "1", "1234567890", "Sede di Milano"},
        {"A", "2024", "3", "1", "2345678901", "Cantiere di Bergamo"}};
    // Created without a parent, so no Qt object would delete it; the unique_ptr does.
    std::unique_ptr<QDialog> lista(ui::creaDialogoVistaTabella(
        posizioni.titolo(), "", posizioni.colonne(), righe, posizioni.Righe(), nullptr));
    lista->show();
    fotografa(*lista, QStringLiteral("lista_posizioni_inps"));

    // The tax-code, municipality, note and grid controls bound to one worker record.
    toolbox::AISRecord lavoratore(128);
    // Field names and lengths. They are laid end to end below, so the order decides the offsets:
    // CF at 0, COMUNE at 16, PROV at 41, CAP at 43, CODCOM at 48, NOTE at 52, GG1 at 92, and the
    // end at 98, within the record's 128. A longer list must still fit.
    const char* campi[][2] = {{"CF", "16"},    {"COMUNE", "25"}, {"PROV", "2"}, {"CAP", "5"},
                              {"CODCOM", "4"}, {"NOTE", "40"},   {"GG1", "2"},  {"GG2", "2"},
                              {"MAL1", "1"},   {"MAL2", "1"}};
    int offset = 0;
    for (const auto& c : campi) {
        lavoratore.AggiungiCampo(c[0], 0, offset, std::stoi(c[1]), std::stoi(c[1]), 0);
        offset += std::stoi(c[1]);
    }
    // Empties the record before the values go in; done after them, it would wipe them.
    lavoratore.Svuota();
    // The names must be among those in `campi`, as the lookup below uses its result unchecked. The
    // sample is consistent: characters 12 to 15 of the tax code, F205, are the municipality code
    // given in CODCOM.
    const char* valori[][2] = {{"CF", "RSSMRA80A01F205X"},
                               {"COMUNE", "MILANO"},
                               {"PROV", "MI"},
                               {"CAP", "20121"},
                               {"CODCOM", "F205"},
                               {"NOTE", "Assunto a marzo"},
                               {"GG1", "26"},
                               {"GG2", "22"},
                               {"MAL1", "S"},
                               {"MAL2", "N"}};
    for (const auto& v : valori)
        lavoratore.Campo(v[0])->ImpostaValore(v[1]);
    // Declared after the record, so the controls, which are its children, are destroyed before the
    // record they are bound to.
    QWidget scheda;
    auto* colonna = new QVBoxLayout(&scheda);
    auto* cf = new ui::KalCF(&scheda);
    // KalMacro names the field and Aggancia then binds the control to the record; the controls
    // below keep the same order.
    cf->KalMacro("CF");
    cf->Aggancia(&lavoratore);
    auto* comune = new ui::KalComune(&scheda);
    // The position in this array is the part number handed to KalComune, so the names can't be
    // reordered and there must be KalComune::PARTI of them.
    const char* partiComune[] = {"COMUNE", "PROV", "CAP", "CODCOM"};
    for (int i = 0; i < ui::KalComune::PARTI; ++i)
        comune->KalMacro(i, partiComune[i]);
    comune->Aggancia(&lavoratore);
    auto* nota = new ui::KalNote(&scheda);
    nota->KalMacro("NOTE");
    nota->Aggancia(&lavoratore);
    auto* griglia = new ui::KalSpread(&scheda);
    // The first number is the column and the second the row, both from 1: GG1 and GG2 stand in
    // column 1 under "Giorni", MAL1 and MAL2 in column 2 under "Malattia". The cells are defined
    // before the grid is bound, since they carry the field names.
    griglia->DefinisciCella(1, 1, {"KalInput", "GG1", {}});
    griglia->DefinisciCella(2, 1, {"KalCheck", "MAL1", {}});
    griglia->DefinisciCella(1, 2, {"KalInput", "GG2", {}});
    griglia->DefinisciCella(2, 2, {"KalCheck", "MAL2", {}});
    griglia->setHorizontalHeaderLabels({QStringLiteral("Giorni"), QStringLiteral("Malattia")});
    griglia->Aggancia(&lavoratore);
    colonna->addWidget(new QLabel(QStringLiteral("Codice fiscale"), &scheda));
    colonna->addWidget(cf);
    colonna->addWidget(comune);
    colonna->addWidget(nota);
    colonna->addWidget(griglia);
    scheda.resize(640, 420);
    scheda.show();
    fotografa(scheda, QStringLiteral("controlli_scheda"));

    // Pictures that failed along the way surface here, so a script running the gallery sees an
    // incomplete set as an error.
    return mancate == 0 ? 0 : 1;
}

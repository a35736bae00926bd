// Writes screenshots of chosen windows, offscreen, into a folder for review: the wizard's steps
// and the report window of a computation, with sample data in a temporary suite installation.
//
//   kal_galleria <folder>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/finestra_report.hpp"
#include "platform/ui/frm_progress.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::galleria {
void fotografaPagineOpzioni(const std::function<void(QWidget&, const QString&)>& fotografa);
}

namespace {

using namespace kal;

QString cartellaUscita;
int scritte = 0;

void fotografa(QWidget& finestra, const QString& nome) {
    QApplication::processEvents();
    const QString percorso = QDir(cartellaUscita).filePath(nome + QStringLiteral(".png"));
    if (finestra.grab().save(percorso)) {
        std::printf("%s\n", percorso.toUtf8().constData());
        ++scritte;
    } else {
        std::fprintf(stderr, "impossibile scrivere %s\n", percorso.toUtf8().constData());
    }
}

bool creaRegistroDitte() {
    namespace ld = pds::lavditte;
    const std::string percorso = env::percorsoReale("/usr/lav/base/lavditte");
    QDir().mkpath(QString::fromStdString(percorso).section(QLatin1Char('/'), 0, -2));
    const auto chiavi = pds::descrizioniChiavi(ld::tracciato);
    if (isam::ais_build(percorso.c_str(), ld::tracciato.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 0) != 0)
        return false;
    isam::ArchivioAperto archivio("/usr/lav/base/lavditte", 'u', 'm');
    const std::pair<int, const char*> ditte[] = {{1, "ROSSI COSTRUZIONI S.R.L."},
                                                 {2, "BIANCHI TRASPORTI S.P.A."},
                                                 {7, "VERDI & FIGLI S.N.C."}};
    for (const auto& [codice, nome] : ditte) {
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
    PaginaEsempio() {
        auto* disposizione = new QVBoxLayout(this);
        disposizione->addWidget(new QLabel(QStringLiteral("Pagina delle opzioni della procedura")));
    }
    bool Validate() override { return true; }
};

class EventiGalleria : public ui::EventiWizard {
  public:
    void OnStep(int, int passo, ui::PaginaWizard* pagina, int& azione, std::string& controllo,
                toolbox::AISRecord*&, int& dimensione, std::string&, std::string&) override {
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
    void mostra(const std::string& percorso, const std::string& titolo) override {
        ui::FinestraReport finestra;
        finestra.carica(percorso, titolo);
        finestra.show();
        fotografa(finestra, QStringLiteral("finestra_report"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: kal_galleria <cartella>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    cartellaUscita = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartellaUscita);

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
    wizard.PaginaPersonalizzata(0, 4, "uclavmente");
    wizard.CreatorePagine([](const std::string&) { return new PaginaEsempio; });
    QTimer::singleShot(0, [&wizard] {
        ui::DialogoWizard& finestra = *wizard.finestra();
        finestra.selezioneDitte().scegli(1);
        finestra.selezioneDitte().scegli(7);
        fotografa(finestra, QStringLiteral("wizard_passo2_aziende"));
        finestra.Avanti();
        fotografa(finestra, QStringLiteral("wizard_passo4_opzioni"));
        finestra.Avanti();
        fotografa(finestra, QStringLiteral("wizard_passo7_riepilogo"));
        finestra.Avanti();
    });
    wizard.Show();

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
    report.ScriviRiga("  2) Lavoratore BNCLGU75B02F205X: retribuzione del mese a zero");
    report.ScriviRiga("");
    PresentatoreGalleria presentatore;
    ui::impostaPresentatoreReport(&presentatore);
    report.MostraReport();
    ui::impostaPresentatoreReport(nullptr);

    galleria::fotografaPagineOpzioni(fotografa);

    return scritte == 8 ? 0 : 1;
}

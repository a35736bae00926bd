#include "tools/dati_esempio/invio_uniemens.hpp"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "filing_desk/file/c_invio_tele.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace kal::strumenti {

namespace {

// The wizard's lists of the job: companies and workers picked.
constexpr int LISTA_WIZARD = 2;
constexpr const char* LISTA_DITTE = "ditte_uniemens.lst";
constexpr const char* LISTA_LAVORATORI = "lavoratori_uniemens.lst";
// The sample company, its sender and the workers of its registry.
constexpr const char* DITTE = "1\n";
constexpr const char* LAVORATORI = "1\n2\n101\n";
constexpr int MITTENTE = 1;

// The report is printed where the program writes.
class ReportSuUscita : public ui::PresentatoreReport {
  public:
    explicit ReportSuUscita(std::FILE* out) : out_(out) {}
    void mostra(const std::string& percorso, const std::string&) override {
        std::ifstream f(percorso);
        for (std::string riga; std::getline(f, riga);) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            std::fprintf(out_, "%s\n", riga.c_str());
        }
    }

  private:
    std::FILE* out_;
};

}  // namespace

int scriviFileUniemens(const std::string& radice, int anno, int mese, std::FILE* out) {
    apriInstallazione(radice);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char nome[] = "kal_dati_esempio";
    char* argv[] = {nome, nullptr};
    QApplication applicazione(argc, argv);

    ReportSuUscita report(out);
    ui::impostaPresentatoreReport(&report);
    shell::ClsClientApplication contesto;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) {
        std::fprintf(stderr, "descrittore lavmente non disponibile\n");
        ui::impostaPresentatoreReport(nullptr);
        return 1;
    }
    std::error_code e;
    std::filesystem::create_directories(contesto.CartellaWizard(), e);
    std::ofstream(contesto.CartellaWizard() + "/" + LISTA_DITTE) << DITTE;
    std::ofstream(contesto.CartellaWizard() + "/" + LISTA_LAVORATORI) << LAVORATORI;
    ui::WizardProcedura wizard;
    wizard.FileAziende(LISTA_WIZARD, LISTA_DITTE);
    wizard.FileDipendenti(LISTA_WIZARD, LISTA_LAVORATORI);

    auto opzioni = pds.RecordVuoto(0);
    opzioni->Campo("TMPANNO")->ImpostaIntero(anno);
    opzioni->Campo("TMPMESE")->ImpostaIntero(mese);
    opzioni->Campo("TMPALMES")->ImpostaIntero(mese);
    opzioni->Campo("TMPTIPCE")->ImpostaValore("T");
    opzioni->Campo("TMPQUAL")->ImpostaValore("01");
    opzioni->Campo("TMPINTES")->ImpostaValore("S");
    opzioni->Campo("TMPPROAZ")->ImpostaValore("TT");
    opzioni->Campo("TMPRINAI")->ImpostaIntero(MITTENTE);

    std::string file;
    {
        desk::cInvioTele invio;
        invio.ClsChildApp(&contesto);
        invio.Pds(&pds);
        invio.RecOpzioni(opzioni.get());
        invio.Wizard(&wizard);
        invio.InvioTelematico();
        file = invio.FileSalvato();
    }
    ui::impostaPresentatoreReport(nullptr);
    std::fprintf(out, "File UniEmens: %s\n", file.empty() ? "nessuno" : file.c_str());
    return file.empty() ? 1 : 0;
}

}  // namespace kal::strumenti

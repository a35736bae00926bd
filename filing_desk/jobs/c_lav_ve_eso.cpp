#include "filing_desk/jobs/c_lav_ve_eso.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/core/report_calcolo.hpp"
#include "filing_desk/core/ricostruzione_archivi.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace kal::desk {

namespace {

constexpr const char* DESCRITTORE = "LavVeEso";
constexpr const char* LISTA_AZIENDE = "LavVeEsoA_Uni";
constexpr const char* PAGINA = "ucLavVeEso";
constexpr int LISTA_WIZARD = 2;
constexpr int PASSO_DITTE = 2;
constexpr int PASSO_OPZIONI = 4;
constexpr int PASSO_PRESENTAZIONE = 7;
constexpr int LIVELLO_ERRORE = 2;
constexpr int LIVELLO_AVVISO = 1;
constexpr int LUNGHEZZA_PARAMETRI = 512;
// The declarations the check looks at: April 2017.
constexpr int ANNO_VERIFICA = 2017;
constexpr int MESE_VERIFICA = 4;
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";
constexpr const char* DESCRIZIONE =
    "Questo lavoro verifica la presenza all'interno delle denunce Uniemens di aprile/2017 di "
    "dipendenti soggetti ad esonero biennale e cessati in mesi precedenti.\r\n\r\n"
    "Erroneamente, per tali dipendenti \xE8 stata elaborata la denuncia di aprile/2017 e di "
    "conseguenza il versamento INPS a saldo potrebbe essere stato falsato.\r\n\r\n"
    "Per ciascun dipendente rientrate nella suddetta condizione, sar\xE0 eseguito un report con "
    "il quale sar\xE0 possibile individuare l'importo del credito erroneamente considerato.\r\n\r\n"
    "Tale importo dovr\xE0 essere indicato, manualmente dall'utente, con il codice RC01 "
    "all'interno della sezione INPS della delega esterna F24 allo scopo di integrare il "
    "versamento mancante.";

const shell::RegistrazioneProgId registrazione{PROGID_LAV_VE_ESO,
                                               [] { return std::make_unique<cLavVeEso>(); }};

using core::stessoNome;

}  // namespace

cLavVeEso::~cLavVeEso() {
    FinisciElaborazione();
}

bool cLavVeEso::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAV_VE_ESO);
}

void cLavVeEso::Show(int32_t, const shell::ParametriShow& param) {
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    guida_ = std::make_unique<editor::GuidaHtml>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    contesto_->RegistraApplicazione(PROGID_LAV_VE_ESO, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    if (!pds_->NomeHelp().empty()) guida_->file = pds_->NomeHelp();
    titolo_ = pds_->TitoloProcedura();
    // Every run first brings the declaration area's company archive up to date from the
    // payroll's; a failure is told by the rebuild itself and ends the job.
    if (!fnRicostruzioneArchivioDitte(finestra_, *pds_, *contesto_, "")) {
        FinisciElaborazione();
        return;
    }
    opzioni_ = pds_->RecordVuoto(0);
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    while (wizard_->Show())
        IniziaElaborazioneVerifica();
    FinisciElaborazione();
}

bool cLavVeEso::InizializzaWizard() {
    try {
        wizard_->Eventi(this);
        wizard_->Titolo(titolo_);
        wizard_->CartellaLavoro(contesto_->CartellaWizard());
        wizard_->FileAziende(LISTA_WIZARD, LISTA_AZIENDE);
        wizard_->PaginaPersonalizzata(0, PASSO_OPZIONI, PAGINA);
        wizard_->Contenitore(ui::finestraDi(finestra_));
        // F1 in the wizard's own steps shows the job's help.
        wizard_->Guida(
            [guida = guida_.get()](QWidget* c) { editor::sbMostraGuidaControllo(guida, c); });
        wizard_->CreatorePagine([](const std::string& progId) -> ui::PaginaWizard* {
            if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
            return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
                if (!stessoNome(pagina, std::string("KalFilingDesk.") + PAGINA)) return nullptr;
                auto* uc = new ucLavVeEso();
                uc->Anno(labor::fnAnnoContabileLav());
                return uc;
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cLavVeEso::IniziaElaborazioneVerifica() {
    const int32_t ditte = wizard_->DitteSelezionate();
    const std::string lista =
        contesto_->CartellaWizard() + "/" + wizard_->FileAziende(LISTA_WIZARD);
    const auto verifica = routineStampa().fnVerificaEsoneroContributiW32;
    if (verifica == nullptr) {
        sbMostraErroreJob(
            "Verifica non disponibile: il motore delle denunce non offre la verifica "
            "dell'esonero biennale");
        return;
    }
    // A failure of the run closes the progress window and the report, is told, and the wizard
    // comes back.
    try {
        int32_t contatore = 0;
        {
            ProgressoElaborazione progresso(*contesto_, *pds_, wizard_->Titolo(), finestra_);
            std::string parametri = opzioni_->Buffer().substr(0, LUNGHEZZA_PARAMETRI);
            parametri.resize(LUNGHEZZA_PARAMETRI + 1, '\0');
            pds_->Sincronizza();
            auto scrittore = std::make_unique<ui::ScrittoreReport>();
            scrittore->Apri(NOME_REPORT_CALCOLO);
            sbImpostaScrittoreReportCorrente(std::move(scrittore));
            try {
                verifica(parametri.data(), ditte, lista.c_str(), progresso.finestraTesto(),
                         &contatore, &sbRigaReportCallback);
            } catch (...) {
                sbImpostaScrittoreReportCorrente(nullptr);
                throw;
            }
            if (contatore > 0) fnScrittoreReportCorrente()->MostraReport();
            sbImpostaScrittoreReportCorrente(nullptr);
            pds_->Sincronizza();
        }
        contesto_->ImpostaFinestraCorrente(finestra_);
    } catch (const std::exception& e) {
        contesto_->ImpostaFinestraCorrente(finestra_);
        sbMostraErroreJob(fmt::format("Errore nella verifica dell'esonero biennale: {}", e.what()));
    }
}

void cLavVeEso::FinisciElaborazione() {
    if (contesto_ == nullptr) return;
    if (wizard_ != nullptr) wizard_->Termina(2);
    contesto_->ImpostaTesto("");
    contesto_.reset();
    guida_.reset();
    opzioni_.reset();
    pds_.reset();
    wizard_.reset();
}

void cLavVeEso::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                       std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                       std::string& lblStepTitle, std::string& lblStepDesc) {
    if (iNumStep == PASSO_OPZIONI) {
        if (oStepCtl == nullptr) {
            DisplaySize = 1;
            StepAction = 1;
            sCtlStep = PROGID_UC_BASE;
        }
        oRecord = opzioni_.get();
    }
    if (iNumStep == PASSO_PRESENTAZIONE) {
        lblStepTitle = titolo_;
        lblStepDesc = DESCRIZIONE;
    }
    wizard_->Titolo(titolo_);
}

void cLavVeEso::OnBack(int, int, ui::PaginaWizard*, std::string&, std::string&) {
    wizard_->Titolo(titolo_);
}

// One company: the shared INPS-positions archive must be there (the service tells why not).
void cLavVeEso::OnValidateStep(int, int iNumStep, bool& Cancel) {
    if (iNumStep != PASSO_DITTE || wizard_->DitteSelezionate() != 1) return;
    if (labor::svc5::fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0) !=
        0)
        Cancel = true;
}

void cLavVeEso::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(wizard_->FinestraWizard(tWizard));
}

ucLavVeEso::ucLavVeEso(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    annoInput_ = new ui::KalInput(frame);
    annoInput_->KalMacro("TMPANNO");
    annoInput_->KalTipo(1);
    annoInput_->KalLenL(4);
    mese_ = new ui::KalCombo(frame);
    mese_->KalMacro("TMPMESE");
    mese_->ElencoVoci(MESI);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Mese", frame), 1, 0);
    griglia->addWidget(mese_, 1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
}

void ucLavVeEso::Record(toolbox::AISRecord* record) {
    if (record == nullptr) {
        annoInput_->Aggancia(nullptr);
        mese_->Aggancia(nullptr);
    }
    ui::PaginaWizard::Record(record);
}

void ucLavVeEso::Load() {
    annoInput_->setEnabled(false);
    mese_->setEnabled(false);
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    annoInput_->Aggancia(r);
    mese_->Aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(ANNO_VERIFICA);
    r->Campo("TMPMESE")->ImpostaIntero(MESE_VERIFICA);
    annoInput_->CampoAggiornato();
    mese_->CampoAggiornato();
}

bool ucLavVeEso::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    const long anno = r->Campo("TMPANNO")->Intero();
    if (anno <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = annoInput_;
    }
    if (anno > 0 && anno > anno_) {
        log.Aggiungi(LIVELLO_AVVISO,
                     "Anno: l'anno di calcolo \xE8 maggiore dell'anno contabile "
                     "presente nella personalizzazione studio");
        if (primo == nullptr) primo = annoInput_;
    }
    const bool esito = log.Mostra();
    if (!esito && primo != nullptr) primo->setFocus();
    return esito;
}

}  // namespace kal::desk

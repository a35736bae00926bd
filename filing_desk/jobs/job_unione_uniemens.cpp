#include "filing_desk/jobs/job_unione_uniemens.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/file/c_unione_tele.hpp"
#include "filing_desk/file/pagina_file_da_unire.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::desk {

namespace {

constexpr const char* DESCRITTORE = "lavmente";
constexpr int LISTA_WIZARD = 2;
constexpr int PASSO_OPZIONI = 4;
constexpr int PASSO_PRESENTAZIONE = 7;

const shell::RegistrazioneProgId registrazione{PROGID_LAV_MEN_ST,
                                               [] { return std::make_unique<cLavMenSt>(); }};

using core::stessoNome;

}  // namespace

cLavMenSt::~cLavMenSt() {
    FinisciElaborazione();
}

bool cLavMenSt::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAV_MEN_ST);
}

void cLavMenSt::Show(int32_t, const shell::ParametriShow& param) {
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    unioni_ = 0;
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    contesto_->RegistraApplicazione(PROGID_LAV_MEN_ST, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    opzioni_ = pds_->RecordVuoto(0);
    sbAggiungiCampiFileDaUnire(*opzioni_);
    opzioni_->Svuota();
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    // One wizard after the other, each finished one a merge, until the user leaves it.
    try {
        while (wizard_ != nullptr && wizard_->Show() && !wizard_->Annullata(0) &&
               opzioni_->Campo("TMPSESS")->Valore() == "U")
            IniziaUnione();
    } catch (...) {
        FinisciElaborazione();
        throw;
    }
    FinisciElaborazione();
}

bool cLavMenSt::InizializzaWizard() {
    try {
        wizard_->Eventi(this);
        wizard_->Titolo(TITOLO_LAV_MEN_ST);
        wizard_->CartellaLavoro(contesto_->CartellaWizard());
        // The wizard opens on its companies; the merge does not read them.
        wizard_->FileAziende(LISTA_WIZARD, "LavMenStA");
        wizard_->PaginaPersonalizzata(0, PASSO_OPZIONI, NOME_PAGINA_UNIONE);
        wizard_->CreatorePagine([](const std::string& progId) -> ui::PaginaWizard* {
            if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
            return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
                if (!stessoNome(pagina, std::string("KalFilingDesk.") + NOME_PAGINA_UNIONE))
                    return nullptr;
                return new ucLavMenSt();
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cLavMenSt::IniziaUnione() {
    ++unioni_;
    {
        cUnioneTele unione;
        unione.ClsChildApp(contesto_.get());
        unione.Pds(pds_.get());
        unione.RecOpzioni(opzioni_.get());
        unione.Wizard(wizard_.get());
        unione.ParentHwnd(finestra_);
        unione.UnisciFileTelematici();
    }
    contesto_->ImpostaFinestraCorrente(finestra_);
}

void cLavMenSt::FinisciElaborazione() {
    if (contesto_ != nullptr) contesto_->ImpostaTesto("");
    opzioni_.reset();
    wizard_.reset();
    pds_.reset();
    contesto_.reset();
}

void cLavMenSt::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                       std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                       std::string& lblStepTitle, std::string& lblStepDesc) {
    if (iNumStep == PASSO_OPZIONI) {
        if (oStepCtl == nullptr) {
            DisplaySize = 1;
            StepAction = 1;
            sCtlStep = PROGID_UC_BASE;
        }
        oRecord = opzioni_.get();
        lblStepDesc = "Selezionare i file XML da unire";
    }
    if (iNumStep == PASSO_PRESENTAZIONE) {
        lblStepTitle = TITOLO_LAV_MEN_ST;
        lblStepDesc =
            "Questo lavoro permette di eseguire l'unione di due o più file standard XML "
            "contenenti le denunce mensili dati INPS.";
    }
    wizard_->Titolo(TITOLO_LAV_MEN_ST);
}

void cLavMenSt::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(wizard_->FinestraWizard(tWizard));
}

}  // namespace kal::desk

#include "filing_desk/file/c_lavmeimp.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

constexpr const char* DESCRITTORE = "lavmeimp";
constexpr int PASSO_FILE = 4;
// The progress control's texts go out as at most 150 single-byte characters.
constexpr std::size_t LUNGHEZZA_ETICHETTA = 150;

const shell::RegistrazioneProgId registrazione{PROGID_LAVMEIMP,
                                               [] { return std::make_unique<cLavmeimp>(); }};

using core::stessoNome;

}  // namespace

cLavmeimp::~cLavmeimp() {
    FinisciElaborazione();
}

bool cLavmeimp::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAVMEIMP);
}

void cLavmeimp::Show(int32_t, const shell::ParametriShow& param) {
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    importazioni_ = 0;
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    contesto_->RegistraApplicazione(PROGID_LAVMEIMP, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    opzioni_ = pds_->RecordVuoto(0);
    sbAggiungiCampiFileImport(*opzioni_);
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    // One wizard after the other, each finished one an import, until the user leaves it.
    try {
        while (wizard_ != nullptr && wizard_->Show() && !wizard_->Annullata(0))
            IniziaImportazione();
    } catch (...) {
        FinisciElaborazione();
        throw;
    }
    FinisciElaborazione();
}

bool cLavmeimp::InizializzaWizard() {
    try {
        wizard_->Eventi(this);
        wizard_->CartellaLavoro(contesto_->CartellaWizard());
        // One step: the file; no company is chosen.
        wizard_->PassoAbilitato(PASSO_FILE, true);
        wizard_->PaginaPersonalizzata(0, PASSO_FILE, NOME_PAGINA_IMPORT);
        wizard_->CreatorePagine([](const std::string& progId) -> ui::PaginaWizard* {
            if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
            return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
                if (!stessoNome(pagina, std::string("KalFilingDesk.") + NOME_PAGINA_IMPORT))
                    return nullptr;
                return new ucLavMeImp();
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cLavmeimp::IniziaImportazione() {
    ++importazioni_;
    // The file the page checked, by the same name.
    std::ifstream file(env::percorsoReale(fnPercorsoFileImport(*opzioni_)), std::ios::binary);
    {
        ProgressoElaborazione progresso(*contesto_, *pds_, pds_->TitoloProcedura(), finestra_);
        finestraStato_ = progresso.finestraTesto();
        pds_->Sincronizza();
        importa_ = std::make_unique<cImportAscii>();
        importa_->OnMsgProgress(
            [this](int fase, const std::string& messaggio) { OnMsgProgress(fase, messaggio); });
        bool fatto = false;
        if (file) {
            importa_->InitImport(file);
            fatto = importa_->Importa();
        }
        finestraStato_ = 0;
        if (!fatto)
            sbMostraErroreJob("Errore in apertura del file " +
                              opzioni_->Campo("AGGFILE")->Valore());
        else
            importa_->ShowReport();
    }
    pds_->Sincronizza();
    contesto_->ImpostaFinestraCorrente(finestra_);
}

void cLavmeimp::OnMsgProgress(int fase, const std::string& messaggio) {
    switch (fase) {
        case 1:
            rigaFile_ = "File ASCII: " + opzioni_->Campo("AGGNOMEFILE")->Valore();
            rigaAzienda_.clear();
            rigaLavoratore_.clear();
            sbAggiornaEtichettaProgresso(rigaFile_ + "|Importazione dati mittente|");
            break;
        case 2:
            rigaAzienda_ = "Azienda: " + messaggio;
            sbAggiornaEtichettaProgresso(rigaFile_ + "|" + rigaAzienda_ + "|");
            break;
        case 3:
            rigaLavoratore_ = messaggio;
            sbAggiornaEtichettaProgresso(rigaFile_ + "|" + rigaAzienda_ + "|" + rigaLavoratore_);
            break;
        default:
            break;
    }
}

void cLavmeimp::sbAggiornaEtichettaProgresso(const std::string& testo) {
    if (finestraStato_ == 0) return;
    labor::sbImpostaTestoFinestra(finestraStato_, testo.substr(0, LUNGHEZZA_ETICHETTA).c_str());
}

void cLavmeimp::FinisciElaborazione() {
    if (contesto_ != nullptr) contesto_->ImpostaTesto("");
    if (importa_ != nullptr) importa_->TerminateImport();
    importa_.reset();
    opzioni_.reset();
    wizard_.reset();
    pds_.reset();
    contesto_.reset();
}

void cLavmeimp::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                       std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                       std::string&, std::string& lblStepDesc) {
    if (iNumStep != PASSO_FILE) return;
    if (oStepCtl == nullptr) {
        DisplaySize = 1;
        StepAction = 1;
        sCtlStep = PROGID_UC_BASE;
    }
    oRecord = opzioni_.get();
    lblStepDesc = "Selezionare il file ASCII da importare";
}

void cLavmeimp::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(wizard_->FinestraWizard(tWizard));
}

}  // namespace kal::desk

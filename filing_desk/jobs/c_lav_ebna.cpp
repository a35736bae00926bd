#include "filing_desk/jobs/c_lav_ebna.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/core/ricostruzione_archivi.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/file/c_invio_ebna.hpp"
#include "filing_desk/file/c_invio_tele.hpp"
#include "filing_desk/file/uc_lav_ebna.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/handle_finestra.hpp"

namespace kal::desk {

namespace {

constexpr const char* DESCRITTORE = "lavmente";
constexpr int LISTA_WIZARD = 2;
constexpr int PASSO_DITTE = 2;
constexpr int PASSO_OPZIONI = 4;
// The companies and, when exactly one is chosen, the choice of its workers as a second
// selection: a one-company file declares only the workers chosen there.
constexpr int SECONDA_SELEZIONE_UNA_DITTA = 2;

const shell::RegistrazioneProgId registrazione{PROGID_LAV_EBNA,
                                               [] { return std::make_unique<cLavEbna>(); }};

using core::stessoNome;

}  // namespace

cLavEbna::~cLavEbna() {
    FinisciElaborazione();
}

bool cLavEbna::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAV_EBNA);
}

void cLavEbna::Show(int32_t, const shell::ParametriShow& param) {
    ImpostaTitoloApplicazione(TITOLO_LAV_EBNA);
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    guida_ = std::make_unique<editor::GuidaHtml>();
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    flag_ = shell::fnComeBooleano(shell::elemento(param, 1)).value_or(false);
    elaborazioni_ = 0;
    contesto_->RegistraApplicazione(PROGID_LAV_EBNA, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    // One file run per installation: the lock is taken before the job rebuilds any archive or
    // writes its lists, and held until the job ends.
    blocco_ = std::make_unique<isam::BloccoCorsaUnica>(contesto_->CartellaLavoro(),
                                                       isam::FILE_BLOCCO_INVIO_TELEMATICO);
    if (const std::string motivo = fnMotivoInvioNonRiservato(*blocco_); !motivo.empty()) {
        sbMostraErroreJob(motivo);
        FinisciElaborazione();
        return;
    }
    // The declaration area's company archive brought up to date from the payroll's; a failure
    // is told by the rebuild itself.
    if (!fnRicostruzioneArchivioDitte(finestra_, *pds_, *contesto_, TITOLO_LAV_EBNA)) {
        FinisciElaborazione();
        return;
    }
    opzioni_ = pds_->RecordVuoto(0);
    namespace le = pds::lavmente_esecuzione;
    for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
        opzioni_->AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                                c->lunghezza, c->tipo == pds::TipoCampo::Intero ? 4 : c->lunghezza,
                                0);
    opzioni_->Campo(le::PATHGENERICOWIZ.nome)->Svuota();
    opzioni_->Campo(le::NUMERODITTEVALIDE.nome)->ImpostaIntero(0);
    // The descriptor set's help file; a bare name is the manual of that name under the program
    // root, resolved when the help is shown.
    if (!pds_->NomeHelp().empty()) guida_->file = pds_->NomeHelp();
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    // One wizard after the other, each finished one a run, until the user leaves it. An error of
    // a run releases the job and goes on to the host, which tells it once.
    try {
        while (wizard_ != nullptr && wizard_->Show() && fnCicloAccettato())
            IniziaElaborazioneEbna();
    } catch (...) {
        FinisciElaborazione();
        throw;
    }
    FinisciElaborazione();
}

bool cLavEbna::InizializzaWizard() {
    try {
        wizard_->Eventi(this);
        wizard_->Titolo(TITOLO_LAV_EBNA);
        wizard_->CartellaLavoro(contesto_->CartellaWizard());
        wizard_->LivelloSelezione(SECONDA_SELEZIONE_UNA_DITTA);
        wizard_->FileAziende(LISTA_WIZARD, "LavEbnaA_Uni");
        wizard_->FileDipendenti(LISTA_WIZARD, "LavEbnaD_Uni");
        wizard_->FileAziendeValide(wizard_->FileAziende(LISTA_WIZARD) + "_V");
        wizard_->PaginaPersonalizzata(0, PASSO_OPZIONI, NOME_PAGINA_LAV_EBNA);
        wizard_->Contenitore(ui::finestraDi(finestra_));
        const std::string valide = wizard_->FileAziendeValide();
        const std::string titoloMesi = std::string(TITOLO_LAV_EBNA) + " UNIEMENS";
        editor::GuidaHtml* guida = guida_.get();
        // The job's help serves the wizard's own steps too.
        wizard_->Guida([guida](QWidget* c) { editor::sbMostraGuidaControllo(guida, c); });
        wizard_->CreatorePagine([valide, titoloMesi,
                                 guida](const std::string& progId) -> ui::PaginaWizard* {
            if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
            return new ucBase([valide, titoloMesi,
                               guida](const std::string& pagina) -> ui::PaginaWizard* {
                if (!stessoNome(pagina, std::string("KalFilingDesk.") + NOME_PAGINA_LAV_EBNA))
                    return nullptr;
                auto* uc = new ucLavEbna();
                uc->Anno(labor::fnAnnoContabileLav());
                uc->VariantComodo1(valide);
                uc->TitoloListaMesi(titoloMesi);
                uc->HtmlHelp(guida);
                return uc;
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool cLavEbna::fnCicloAccettato() const {
    // With one company the workers' selection must not have been cancelled either.
    if (wizard_->DitteSelezionate() == 1 &&
        wizard_->LivelloSelezione() == SECONDA_SELEZIONE_UNA_DITTA)
        return !wizard_->Annullata(0) && !wizard_->Annullata(1);
    return !wizard_->Annullata(0);
}

void cLavEbna::IniziaElaborazioneEbna() {
    ++elaborazioni_;
    {
        cInvioEbna invio;
        invio.ClsChildApp(contesto_.get());
        invio.Pds(pds_.get());
        invio.RecOpzioni(opzioni_.get());
        invio.Wizard(wizard_.get());
        invio.InvioTelematico();
    }
    contesto_->ImpostaFinestraCorrente(finestra_);
}

void cLavEbna::FinisciElaborazione() {
    if (contesto_ != nullptr) {
        if (wizard_ != nullptr) wizard_->Termina(2);
        contesto_->ImpostaTesto("");
    }
    contesto_.reset();
    opzioni_.reset();
    pds_.reset();
    wizard_.reset();
    blocco_.reset();
    guida_.reset();
}

void cLavEbna::OnActivate(int, uint32_t hWnd) {
    finestraWizard_ = hWnd;
}

void cLavEbna::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                      std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                      std::string&, std::string&) {
    opzioni_->Campo("PATHGENERICOWIZ")->ImpostaValore(wizard_->FileAziende(LISTA_WIZARD));
    if (iNumStep == PASSO_OPZIONI) {
        if (oStepCtl == nullptr) {
            DisplaySize = 1;
            StepAction = 1;
            sCtlStep = PROGID_UC_BASE;
        }
        oRecord = opzioni_.get();
    }
    wizard_->Titolo(TITOLO_LAV_EBNA);
}

void cLavEbna::OnBack(int, int, ui::PaginaWizard*, std::string&, std::string&) {
    wizard_->Titolo(TITOLO_LAV_EBNA);
}

void cLavEbna::OnValidateStep(int, int iNumStep, bool& Cancel) {
    // One company: the labour area's INPS positions, which its position list reads, must exist.
    if (iNumStep == PASSO_DITTE && wizard_->DitteSelezionate() == 1 &&
        labor::svc5::fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0) !=
            0)
        Cancel = true;
    if (iNumStep != PASSO_OPZIONI || opzioni_ == nullptr || pds_ == nullptr) return;
    // The employee archives brought up to date; with one company's employees sent, over every
    // INPS position of the company.
    const toolbox::RecordField* sessione = opzioni_->Campo("TMPSESS");
    if (!fnRicostruzioneArchiviDipendentiDelPasso(
            sessione != nullptr && sessione->Valore() == "T", finestraWizard_,
            TITOLO_LAV_EBNA, *pds_, *opzioni_, wizard_->DitteSelezionate(),
            wizard_->FileAziende(LISTA_WIZARD)))
        Cancel = true;
}

void cLavEbna::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(
        tWizard == 0 || tWizard == 1 ? wizard_->FinestraWizard(tWizard) : 0);
}

}  // namespace kal::desk

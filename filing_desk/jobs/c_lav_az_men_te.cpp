#include "filing_desk/jobs/c_lav_az_men_te.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/core/ricostruzione_archivi.hpp"
#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/core/statistiche_aziende.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr const char* DESCRITTORE = "lavazmen";
constexpr const char* LISTA_AZIENDE = "LavAzMenA";
constexpr const char* PAGINA = "ucLavAzMenTe";
constexpr int LISTA_WIZARD = 2;
constexpr int PASSO_DITTE = 2;
constexpr int PASSO_OPZIONI = 4;
constexpr int PASSO_PRESENTAZIONE = 7;
constexpr int LIVELLO_ERRORE = 2;
constexpr int LIVELLO_AVVISO = 1;
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";

const shell::RegistrazioneProgId registrazione{PROGID_LAV_AZ_MEN_TE,
                                               [] { return std::make_unique<cLavAzMenTe>(); }};

using core::stessoNome;

void sostituisci(std::string& testo, std::string_view da, std::string_view a) {
    for (std::size_t p = testo.find(da); p != std::string::npos; p = testo.find(da, p + a.size()))
        testo.replace(p, da.size(), a);
}

struct TipoLavoratore {
    char lettera;
    const char* descrizione;
    const char* avviso;  // whose declarations are deleted
};
constexpr TipoLavoratore tipi[] = {
    {'D', "Dipendenti", " dei dipendenti"},
    {'C', "Collaboratori", " dei collaboratori"},
    {'E', "Lavoratore ex ENPALS", " dei lavoratori ex ENPALS"},
    {'I', "Dipendenti ex INPDAP (DMA)", " dei dipendenti ex INPDAP (DMA)"},
    {'M', "Dipendenti ex DMAG", " dei lavoratori ex DMAG"},
    {'P', "Percipienti", " dei percipienti"},
    {'T', "Tutti", ""},
};

}  // namespace

cLavAzMenTe::~cLavAzMenTe() {
    FinisciElaborazione();
}

bool cLavAzMenTe::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAV_AZ_MEN_TE);
}

void cLavAzMenTe::Show(int32_t, const shell::ParametriShow& param) {
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    guida_ = std::make_unique<editor::GuidaHtml>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    contesto_->RegistraApplicazione(PROGID_LAV_AZ_MEN_TE, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    if (!pds_->NomeHelp().empty()) guida_->file = pds_->NomeHelp();
    titolo_ = fnTitoloUniemens(*pds_);
    if (const auto adegua = routineMotore().fnADE_AdeguaArchivioCedW32; adegua != nullptr) {
        if (adegua() != 0) {
            FinisciElaborazione();
            return;
        }
    }
    // The declaration area's company archive brought up to date from the payroll's before the
    // companies are offered; a failure is told by the rebuild itself.
    if (!fnRicostruzioneArchivioDitte(finestra_, *pds_, *contesto_, "")) {
        FinisciElaborazione();
        return;
    }
    opzioni_ = pds_->RecordVuoto(0);
    const auto& numero = pds::lavmente_esecuzione::NUMERODITTE;
    opzioni_->AggiungiCampo(numero.nome, 1, numero.offset, numero.lunghezza, 4, 0);
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    while (wizard_->Show())
        IniziaElaborazioneAzzeramento();
    FinisciElaborazione();
}

bool cLavAzMenTe::InizializzaWizard() {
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
                auto* uc = new ucLavAzMenTe();
                uc->Anno(labor::fnAnnoContabileLav());
                return uc;
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cLavAzMenTe::IniziaElaborazioneAzzeramento() {
    const int32_t ditte = wizard_->DitteSelezionate();
    const std::string lista =
        contesto_->CartellaWizard() + "/" + wizard_->FileAziende(LISTA_WIZARD);
    const auto azzera = routineStampa().sbAzzeramentoMensilizzazioneW32;
    if (azzera == nullptr) {
        sbMostraErroreJob(
            "Azzeramento non disponibile: il motore delle denunce non offre la cancellazione "
            "delle mensilizzazioni");
        return;
    }
    // A failure of the run closes the progress window, is told, and the wizard comes back.
    try {
        {
            ProgressoElaborazione progresso(*contesto_, *pds_, wizard_->Titolo(), finestra_);
            std::string parametri = opzioni_->Buffer().substr(0, 512);
            parametri.resize(512, '\0');
            pds_->Sincronizza();
            azzera(parametri.data(), ditte, lista.c_str(), progresso.finestraTesto());
            pds_->Sincronizza();
        }
        contesto_->ImpostaFinestraCorrente(finestra_);
        const auto anno = static_cast<int32_t>(opzioni_->Campo("TMPANNO")->Intero());
        const auto dal = static_cast<int32_t>(opzioni_->Campo("TMPMESE")->Intero());
        const auto al = static_cast<int32_t>(opzioni_->Campo("TMPALMES")->Intero());
        for (const char* procedura : {"pag", "sub"})
            sbAggiornaStatisticheAziende(procedura, ditte, lista, anno, dal, al);
        pds_->Sincronizza();
    } catch (const std::exception& e) {
        contesto_->ImpostaFinestraCorrente(finestra_);
        sbMostraErroreJob(
            fmt::format("Errore nell'azzeramento delle mensilizzazioni: {}", e.what()));
    }
}

void cLavAzMenTe::FinisciElaborazione() {
    if (contesto_ == nullptr) return;
    if (wizard_ != nullptr) wizard_->Termina(0);
    contesto_->ImpostaTesto("");
    if (contenitore_ != nullptr && contenitore_->CodiceAziendaCorrente() > 0)
        contenitore_->Comando("REFRESHSTATOA", 0);
    contesto_.reset();
    guida_.reset();
    opzioni_.reset();
    pds_.reset();
    wizard_.reset();
}

void cLavAzMenTe::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                         std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                         std::string& lblStepTitle, std::string& lblStepDesc) {
    if (iNumStep == PASSO_DITTE) lblStepDesc = "Selezionare le aziende da elaborare";
    if (iNumStep == PASSO_OPZIONI) {
        sostituisci(lblStepTitle, "di stampa", "per l'azzeramento");
        sostituisci(lblStepDesc, "di stampa", "per l'azzeramento");
        if (oStepCtl == nullptr) {
            DisplaySize = 1;
            StepAction = 1;
            sCtlStep = PROGID_UC_BASE;
        }
        oRecord = opzioni_.get();
    }
    if (iNumStep == PASSO_PRESENTAZIONE) {
        lblStepTitle = titolo_;
        lblStepDesc =
            "Questo lavoro esegue la  cancellazione delle mensilizzazioni telematiche "
            "UNIEMENS relative all'anno selezionato.\r\n\r\n"
            "Si consiglia vivamente di effettuare le copie degli archivi\r\n"
            "prima di lanciare il lavoro.";
    }
    wizard_->Titolo(titolo_);
}

void cLavAzMenTe::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(wizard_->FinestraWizard(tWizard));
}

ucLavAzMenTe::ucLavAzMenTe(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    annoInput_ = new ui::KalInput(frame);
    annoInput_->KalMacro("TMPANNO");
    annoInput_->KalTipo(1);
    annoInput_->KalLenL(4);
    dalMese_ = new ui::KalCombo(frame);
    dalMese_->KalMacro("TMPMESE");
    dalMese_->ElencoVoci(MESI);
    alMese_ = new ui::KalCombo(frame);
    alMese_->KalMacro("TMPALMES");
    alMese_->ElencoVoci(MESI);
    tipo_ = new ui::KalCombo(frame);
    tipo_->KalMacro("TMPTIPCE");
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Dal mese", frame), 1, 0);
    griglia->addWidget(dalMese_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Al mese", frame), 2, 0);
    griglia->addWidget(alMese_, 2, 1);
    griglia->addWidget(new ui::KalLabel("Tipo", frame), 3, 0);
    griglia->addWidget(tipo_, 3, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    // A new first month is the last month too.
    connect(dalMese_, &ui::KalCombo::KalChange, this, [this] {
        if (toolbox::AISRecord* r = Record())
            r->Campo("TMPALMES")->ImpostaIntero(r->Campo("TMPMESE")->Intero());
    });
}

void ucLavAzMenTe::aggancia(toolbox::AISRecord* record) {
    annoInput_->Aggancia(record);
    dalMese_->Aggancia(record);
    alMese_->Aggancia(record);
    tipo_->Aggancia(record);
}

void ucLavAzMenTe::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucLavAzMenTe::Load() {
    std::string elenco;
    for (const TipoLavoratore& t : tipi)
        elenco += fmt::format("{} - {};{}|", t.lettera, t.descrizione, t.lettera);
    tipo_->ElencoVoci(elenco);
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    const int mese = QDate::currentDate().month();
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(mese);
    r->Campo("TMPALMES")->ImpostaIntero(mese);
    r->Campo("TMPTIPCE")->ImpostaValore("T");
}

bool ucLavAzMenTe::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    const long anno = r->Campo("TMPANNO")->Intero();
    if (anno <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = annoInput_;
    }
    if (r->Campo("TMPALMES")->Intero() < r->Campo("TMPMESE")->Intero()) {
        log.Aggiungi(LIVELLO_ERRORE,
                     "Al mese: il mese inserito \xE8 inferiore al campo \"Dal mese\"");
        if (primo == nullptr) primo = alMese_;
    }
    if (anno > 0 && anno > anno_) {
        log.Aggiungi(LIVELLO_AVVISO,
                     "Anno: l'anno di calcolo \xE8 maggiore dell'anno contabile "
                     "presente nella personalizzazione studio");
        if (primo == nullptr) primo = annoInput_;
    }
    const std::string tipo = r->Campo("TMPTIPCE")->Valore();
    std::string avviso;
    for (const TipoLavoratore& t : tipi)
        if (tipo.size() == 1 && tipo[0] == t.lettera)
            avviso = std::string(
                         "Proseguendo verranno cancellate tutte le mensilizzazioni "
                         "telematiche") +
                     t.avviso + ", relative al periodo selezionato.";
    log.Aggiungi(LIVELLO_AVVISO, avviso);
    const bool esito = log.Mostra();
    if (!esito && primo != nullptr) primo->setFocus();
    return esito;
}

}  // namespace kal::desk

#include "filing_desk/file/c_lav_men_azi_st.hpp"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "filing_desk/core/codici_testo.hpp"
#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/core/errore_job.hpp"
#include "filing_desk/file/c_stampa_tele.hpp"
#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/lav/lavmeimp.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

namespace fs = std::filesystem;
namespace li = pds::lavmeimp;
namespace lm = pds::lavmente;

constexpr const char* DESCRITTORE = "lavmente";
constexpr int LISTA_WIZARD = 2;
constexpr int LIVELLO_DIPENDENTI = 2;
constexpr int PASSO_OPZIONI = 4;
constexpr int PASSO_PRESENTAZIONE = 7;
constexpr int LIVELLO_ERRORE = 2;
constexpr const char* ETICHETTA_FILE = "File da stampare";

const shell::RegistrazioneProgId registrazione{PROGID_LAV_MEN_AZI_ST,
                                               [] { return std::make_unique<cLavMenAziSt>(); }};

using core::stessoNome;

// A folder of the print's own under the system's temporary folder, readable only by the user.
fs::path cartellaDellaStampa() {
    std::string modello = (fs::temp_directory_path() / "kal_stampa_tele_XXXXXX").string();
    if (mkdtemp(modello.data()) == nullptr)
        throw std::runtime_error("cartella temporanea non creata");
    return modello;
}

}  // namespace

cLavMenAziSt::~cLavMenAziSt() {
    FinisciElaborazione();
}

bool cLavMenAziSt::IsActive() const {
    const shell::ClsClientApplication contesto;
    return contesto.ApplicazioneAttiva(PROGID_LAV_MEN_AZI_ST);
}

void cLavMenAziSt::Show(int32_t, const shell::ParametriShow& param) {
    codiceAzienda_ = contenitore_ != nullptr ? contenitore_->CodiceAziendaCorrente() : 0;
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    wizard_ = std::make_unique<ui::WizardProcedura>();
    contesto_ = std::make_unique<shell::ClsClientApplication>();
    finestra_ = static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    contesto_->RegistraApplicazione(PROGID_LAV_MEN_AZI_ST, finestra_);
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaTesto("");
    contesto_->ImpostaFinestraCorrente(finestra_);
    if (!pds_->ApriDescrittore(DESCRITTORE)) {
        sbMostraErroreJob(std::string("Errore in apertura descrittore ") + DESCRITTORE);
        FinisciElaborazione();
        return;
    }
    opzioni_ = pds_->RecordVuoto(0);
    // The file's path and name, at the places the file classes read them.
    sbAggiungiCampiFileImport(*opzioni_);
    opzioni_->Svuota();
    opzioni_->Campo(std::string(lm::TMPCODAZ.nome))->ImpostaIntero(codiceAzienda_);
    if (!InizializzaWizard()) {
        sbMostraErroreJob("Inizializzazione wizard fallita");
        FinisciElaborazione();
        return;
    }
    // One wizard after the other, each finished one a print, until the user leaves it.
    try {
        while (wizard_ != nullptr && wizard_->Show() && !wizard_->Annullata(0))
            sbStampaFileAzienda();
    } catch (...) {
        FinisciElaborazione();
        throw;
    }
    FinisciElaborazione();
}

bool cLavMenAziSt::InizializzaWizard() {
    try {
        wizard_->Eventi(this);
        // The title the print's progress window takes.
        wizard_->Titolo(TITOLO_LAV_MEN_AZI_ST);
        wizard_->CartellaLavoro(contesto_->CartellaWizard());
        wizard_->LivelloSelezione(LIVELLO_DIPENDENTI);
        // The company step writes its choice into a list of its own.
        wizard_->FileAziende(LISTA_WIZARD, "LavMenAziSt_A");
        wizard_->FileDipendenti(LISTA_WIZARD, "LavMenAziSt_D");
        wizard_->PassoAbilitato(2, true);
        wizard_->PassoAbilitato(PASSO_OPZIONI, true);
        wizard_->PassoAbilitato(PASSO_PRESENTAZIONE, true);
        wizard_->PaginaPersonalizzata(0, PASSO_OPZIONI, NOME_PAGINA_STAMPA_FILE);
        wizard_->CreatorePagine([](const std::string& progId) -> ui::PaginaWizard* {
            if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
            return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
                if (!stessoNome(pagina, std::string("KalFilingDesk.") + NOME_PAGINA_STAMPA_FILE))
                    return nullptr;
                return new ucLavMenAziSt();
            });
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cLavMenAziSt::sbStampaFileAzienda() {
    toolbox::RecordField* file = opzioni_->Campo(std::string(li::AGGFILE.nome));
    const std::string scelto = file->Valore();
    // The workers were chosen among those of the one company the wizard selected.
    const int32_t azienda =
        wizard_->DitteSelezionate() == 1 ? wizard_->Ditte().front() : codiceAzienda_;
    fs::path cartella;
    try {
        cartella = cartellaDellaStampa();
        const fs::path nome =
            fs::path(
                fnTestoSenzaBlanchi(opzioni_->Campo(std::string(li::AGGNOMEFILE.nome))->Valore()))
                .filename();
        if (nome.empty()) throw std::runtime_error("nome del file mancante");
        const std::string copia = (cartella / nome).string();
        const int32_t anno =
            static_cast<int32_t>(opzioni_->Campo(std::string(lm::TMPANNO.nome))->Intero());
        if (sbFiltraFileAzienda(fnTestoSenzaBlanchi(scelto), copia,
                                fnCodiceFiscaleAziendaLavoro(azienda), anno,
                                fnLavoratoriSelezionati(*wizard_, *contesto_, azienda))) {
            cStampaTele stampa;
            stampa.ClsChildApp(contesto_.get());
            stampa.Pds(pds_.get());
            stampa.RecOpzioni(opzioni_.get());
            stampa.Wizard(wizard_.get());
            file->ImpostaValore(copia);
            stampa.StampaTelematico();
            file->ImpostaValore(scelto);
        }
    } catch (const std::exception& e) {
        file->ImpostaValore(scelto);
        ui::LogValidazione log;
        log.Aggiungi(LIVELLO_ERRORE, std::string(TESTO_ERRORE_STAMPA_TELE) + e.what());
        log.Mostra();
    }
    if (!cartella.empty()) {
        std::error_code e;
        fs::remove_all(cartella, e);
    }
    contesto_->ImpostaFinestraCorrente(finestra_);
}

void cLavMenAziSt::FinisciElaborazione() {
    if (wizard_ != nullptr) wizard_->Termina(1);
    if (contesto_ != nullptr) contesto_->ImpostaTesto("");
    opzioni_.reset();
    wizard_.reset();
    pds_.reset();
    contesto_.reset();
}

void cLavMenAziSt::OnStep(int, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                          std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                          std::string& lblStepTitle, std::string& lblStepDesc) {
    if (iNumStep == PASSO_OPZIONI) {
        lblStepTitle = "Opzioni di stampa";
        if (oStepCtl == nullptr) {
            DisplaySize = 1;
            StepAction = 1;
            sCtlStep = PROGID_UC_BASE;
        }
        oRecord = opzioni_.get();
        lblStepDesc = "Selezionare il file XML da elaborare";
    }
    if (iNumStep == PASSO_PRESENTAZIONE) {
        lblStepTitle = TITOLO_LAV_MEN_AZI_ST;
        lblStepDesc =
            "Questo lavoro permette di eseguire la stampa delle informazioni contenute in "
            "un file standard XML contenente le denunce mensili dati INPS dell'azienda "
            "selezionata e secondo i filtri di stampa specificati.";
    }
}

void cLavMenAziSt::BeforeReShow(int tWizard) {
    if (contesto_ == nullptr || wizard_ == nullptr) return;
    contesto_->ReimpostaFinestraCorrente();
    contesto_->ImpostaFinestraCorrente(wizard_->FinestraWizard(tWizard));
}

ucLavMenAziSt::ucLavMenAziSt(QWidget* genitore) : PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    auto* griglia = new QGridLayout(frame);
    etichettaFile_ = new QLabel(QString::fromUtf8(ETICHETTA_FILE), frame);
    file_ = new ui::KalInput(frame);
    file_->KalMacro(std::string(li::AGGFILE.nome));
    file_->KalTipo(0);
    file_->KalLenL(li::AGGFILE.lunghezza);
    file_->KalAzioni("F5;Selezione file XML;F5;True|");
    file_->setToolTip(QStringLiteral("Selezione file XML"));
    anno_ = new ui::KalInput(frame);
    anno_->KalMacro(std::string(lm::TMPANNO.nome));
    anno_->KalTipo(1);
    anno_->KalLenL(4);
    griglia->addWidget(etichettaFile_, 0, 0);
    griglia->addWidget(file_, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Anno"), frame), 1, 0);
    griglia->addWidget(anno_, 1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(file_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == QStringLiteral("F5")) sbScegliFile();
    });
}

ucLavMenAziSt::~ucLavMenAziSt() {
    sbCollegaControlli(false);
}

void ucLavMenAziSt::sbCollegaControlli(bool collega) {
    file_->Aggancia(collega ? Record() : nullptr);
    anno_->Aggancia(collega ? Record() : nullptr);
}

void ucLavMenAziSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) sbCollegaControlli(false);
    PaginaWizard::Record(record);
}

void ucLavMenAziSt::Load() {
    sbCollegaControlli(true);
    if (Record() != nullptr) Record()->Campo(std::string(li::AGGFILE.nome))->ImpostaValore("");
    file_->CampoAggiornato();
}

void ucLavMenAziSt::OnStep() {
    // A page shown without a year proposes the labour area's current accounting year.
    toolbox::AISRecord* r = Record();
    if (r != nullptr && r->Campo(std::string(lm::TMPANNO.nome))->Intero() == 0) {
        int32_t anno = 0;
        labor::fnLeggiAnnoContabileLavW32(anno);
        r->Campo(std::string(lm::TMPANNO.nome))->ImpostaIntero(anno);
        anno_->CampoAggiornato();
    }
    static_cast<QLabel*>(etichettaFile_)->setText(QString::fromUtf8(ETICHETTA_FILE));
}

void ucLavMenAziSt::sbScegliFile() {
    if (Record() == nullptr) return;
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString scelto = QFileDialog::getOpenFileName(
        this, QStringLiteral("Selezione file da stampare"), cartella + QStringLiteral("/*.xml"),
        QStringLiteral("File xml (*.xml)"));
    // A cancelled choice leaves the field as it was.
    if (scelto.isEmpty()) return;
    Record()
        ->Campo(std::string(li::AGGFILE.nome))
        ->ImpostaValore(core::utf8ACp1252(scelto.toStdString()));
    file_->CampoAggiornato();
}

bool ucLavMenAziSt::Validate() {
    sbConfermaControlloAttivo();
    if (Record() == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    if (Record()->Campo(std::string(lm::TMPANNO.nome))->Intero() <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = anno_;
    }
    const std::string percorso =
        fnTestoSenzaBlanchi(Record()->Campo(std::string(li::AGGFILE.nome))->Valore());
    bool erroreFile = false;
    if (percorso.empty()) {
        log.Aggiungi(LIVELLO_ERRORE, std::string(ETICHETTA_FILE) + ": campo obbligatorio");
        erroreFile = true;
    } else if (fnEsisteFile(percorso)) {
        Record()
            ->Campo(std::string(li::AGGNOMEFILE.nome))
            ->ImpostaValore(fs::path(percorso).filename().string());
    } else {
        log.Aggiungi(LIVELLO_ERRORE,
                     std::string(ETICHETTA_FILE) + ": il file \xE8 inesistente o non valido");
        erroreFile = true;
    }
    if (erroreFile && primo == nullptr) primo = file_;
    const bool esito = log.Mostra();
    if (!esito && primo != nullptr) primo->setFocus();
    return esito;
}

}  // namespace kal::desk

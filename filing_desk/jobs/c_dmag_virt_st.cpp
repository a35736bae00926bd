#include "filing_desk/jobs/c_dmag_virt_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"
#include "filing_desk/core/controllo_emens.hpp"
#include "filing_desk/core/posizioni_agricole.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cDMagVirtSt",
                             "Stampa DMAG Virtuale",
                             "DMagVirtSt_A",
                             "ucDMagVirtSt",
                             "dmagvirt.eme",
                             "",
                             "",
                             "lavmente",
                             true};
constexpr int LIVELLO_ERRORE = 2;
constexpr int LIVELLO_AVVISO = 1;
constexpr const char* AZIONI_CIDA = "F5;Lista;F5;True|";
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";

const shell::RegistrazioneProgId registrazione{PROGID_DMAG_VIRT_ST,
                                               [] { return std::make_unique<cDMagVirtSt>(); }};

using core::stessoNome;

bool vuoto(const std::string& testo) {
    return testo.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

cDMagVirtSt::cDMagVirtSt() : cJobStampa(DATI) {}

void cDMagVirtSt::sbAggiungiCampiRunTime() {
    namespace le = pds::lavmente_esecuzione;
    for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
        opzioni_->AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                                c->lunghezza, c->tipo == pds::TipoCampo::Intero ? 4 : c->lunghezza,
                                0);
    opzioni_->Campo("PATHGENERICOWIZ")->Svuota();
    opzioni_->Campo("NUMERODITTEVALIDE")->ImpostaIntero(0);
}

void cDMagVirtSt::sbPassoOpzioni() {
    if (opzioni_ != nullptr) opzioni_->Campo("PATHGENERICOWIZ")->ImpostaValore(NomeListaAziende());
}

ui::PaginaWizard* cDMagVirtSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucDMagVirtSt")) return nullptr;
        auto* uc = new ucDMagVirtSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->VariantComodo1(NomeListaAziende() + "_V");
        uc->CartellaWizard(contesto_->CartellaWizard());
        uc->DataStampa(DataStampa());
        return uc;
    });
}

bool cDMagVirtSt::fnChiamaStampa(char* stampa) {
    const auto stampaDmag = routineStampa().sbStampaDmagVirtualeW32;
    if (stampaDmag == nullptr) return false;
    stampaDmag(stampa);
    return true;
}

ucDMagVirtSt::ucDMagVirtSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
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
    cida_ = new ui::KalInput(frame);
    cida_->KalMacro("TMPINPS");
    cida_->KalLenL(10);
    etichettaCida_ = new ui::KalLabel("CIDA", frame);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Dal mese", frame), 1, 0);
    griglia->addWidget(dalMese_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Al mese", frame), 2, 0);
    griglia->addWidget(alMese_, 2, 1);
    griglia->addWidget(etichettaCida_, 3, 0);
    griglia->addWidget(cida_, 3, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(cida_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCida();
    });
    // A new first month is the last month too.
    connect(dalMese_, &ui::KalCombo::KalChange, this, [this] {
        if (toolbox::AISRecord* r = Record()) {
            r->Campo("TMPALMES")->ImpostaIntero(r->Campo("TMPMESE")->Intero());
            alMese_->CampoAggiornato();
        }
    });
}

void ucDMagVirtSt::aggancia(toolbox::AISRecord* record) {
    annoInput_->Aggancia(record);
    dalMese_->Aggancia(record);
    alMese_->Aggancia(record);
    cida_->Aggancia(record);
}

void ucDMagVirtSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucDMagVirtSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    const int mese = QDate::currentDate().month();
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(mese);
    r->Campo("TMPALMES")->ImpostaIntero(mese);
    r->Campo("TMPSESS")->ImpostaValore("T");
    sbAbilitaCida();
    std::memcpy(pds::posto(r->Dati(), pds::lavmente_stampa::TMPDATSTA), dataStampa_.data(),
                dataStampa_.size());
}

void ucDMagVirtSt::OnStep() {
    toolbox::AISRecord* r = Record();
    if (r != nullptr && r->Campo("TMPMESE")->Intero() == 0)
        r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    sbAbilitaCida();
}

// The CIDA can be chosen only for one company, and is dropped when the selection changes to
// another company or to several.
void ucDMagVirtSt::sbAbilitaCida() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool unaDitta = NumeroDitte() == 1;
    if (!unaDitta || CodiceAzienda() != aziendaCida_) r->Campo("TMPINPS")->Svuota();
    if (unaDitta) aziendaCida_ = CodiceAzienda();
    cida_->setEnabled(unaDitta);
    etichettaCida_->setEnabled(unaDitta);
    cida_->KalAzioni(unaDitta ? AZIONI_CIDA : "");
    cida_->CampoAggiornato();
}

// The company's agricultural positions, each shown by its CIDA.
void ucDMagVirtSt::sbListaCida() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    std::string chiave = fnChiaveRicercaPosAgr(CodiceAzienda());
    ui::VistaTabella vista;
    if (vista.Mostra("lavagrv2", env::percorsoReale("/usr/lav/base/posagr"), chiave, "", 1) != 0) {
        cida_->setFocus();
        return;
    }
    r->Campo("TMPINPS")->ImpostaValore(fnCidaDaPosizioneAgricola(chiave));
    cida_->CampoAggiornato();
}

bool ucDMagVirtSt::Validate() {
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
    if (anno > 0 && anno != anno_) {
        log.Aggiungi(LIVELLO_AVVISO,
                     "Anno: \xE8 diverso dall'anno contabile presente nella "
                     "personalizzazione studio");
        if (primo == nullptr) primo = annoInput_;
    }
    if (NumeroDitte() == 1 && vuoto(r->Campo("TMPINPS")->Valore())) {
        log.Aggiungi(LIVELLO_ERRORE, "CIDA: campo obbligatorio");
        if (primo == nullptr) primo = cida_;
    }
    if (!log.messaggi().empty() && !log.Mostra()) {
        if (primo != nullptr) primo->setFocus();
        return false;
    }
    int32_t valide = 0;
    const bool esito = fnControllaDitteDenunciaEmens(cartellaWizard_, listaValide_,
                                                     r->Campo("PATHGENERICOWIZ")->Valore(),
                                                     NumeroDitte(), valide, *r, true);
    r->Campo("NUMERODITTEVALIDE")->ImpostaIntero(valide);
    return esito;
}

}  // namespace kal::desk

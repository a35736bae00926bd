#include "filing_desk/jobs/c_dm10_virt_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "filing_desk/core/controllo_emens.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cDm10VirtSt",
                             "Stampa DM10 Virtuale",
                             "Dm10VirtSt_A",
                             "ucDm10VirtSt",
                             "dm10virt.eme",
                             "UNI_VIR",
                             ""};
constexpr int LIVELLO_ERRORE = 2;
constexpr int LIVELLO_AVVISO = 1;
constexpr const char* AZIONI_MATRICOLA = "F5;Lista;F5;True|";

const shell::RegistrazioneProgId registrazione{PROGID_DM10_VIRT_ST,
                                               [] { return std::make_unique<cDm10VirtSt>(); }};

using core::stessoNome;

bool vuoto(const std::string& testo) {
    return testo.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

cDm10VirtSt::cDm10VirtSt() : cJobStampa(DATI) {}

void cDm10VirtSt::sbAggiungiCampiRunTime() {
    namespace le = pds::lavmente_esecuzione;
    for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
        opzioni_->AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                                c->lunghezza, c->tipo == pds::TipoCampo::Intero ? 4 : c->lunghezza,
                                0);
    opzioni_->Campo("PATHGENERICOWIZ")->Svuota();
    opzioni_->Campo("NUMERODITTEVALIDE")->ImpostaIntero(0);
}

void cDm10VirtSt::sbPassoOpzioni() {
    if (opzioni_ != nullptr) opzioni_->Campo("PATHGENERICOWIZ")->ImpostaValore(NomeListaAziende());
}

std::array<char, 4> cDm10VirtSt::fnDataStampa() const {
    std::array<char, 4> data{};
    std::memcpy(data.data(), pds::posto(opzioni_->Buffer().data(), pds::lavmente_stampa::TMPDATSTA),
                data.size());
    return data;
}

ui::PaginaWizard* cDm10VirtSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucDm10VirtSt")) return nullptr;
        auto* uc = new ucDm10VirtSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->VariantComodo1(NomeListaAziende() + "_V");
        uc->CartellaWizard(contesto_->CartellaWizard());
        uc->DataStampa(DataStampa());
        return uc;
    });
}

bool cDm10VirtSt::fnChiamaStampa(char* stampa) {
    const auto stampaDm10 = routineStampa().sbStampaDm10Virtuale;
    if (stampaDm10 == nullptr) return false;
    stampaDm10(stampa);
    return true;
}

ucDm10VirtSt::ucDm10VirtSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    annoInput_ = new ui::KalInput(frame);
    annoInput_->KalMacro("TMPANNO");
    annoInput_->KalTipo(1);
    annoInput_->KalLenL(4);
    mese_ = new ui::KalCombo(frame);
    mese_->KalMacro("TMPMESE");
    mese_->ElencoVoci(
        "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
        "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
        "12 - Dicembre;12|");
    matricola_ = new ui::KalInput(frame);
    matricola_->KalMacro("TMPINPS");
    matricola_->KalLenL(10);
    dataInput_ = new ui::KalInput(frame);
    dataInput_->KalMacro("TMPDATSTA");
    dataInput_->KalTipo(6);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Mese", frame), 1, 0);
    griglia->addWidget(mese_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Matricola INPS", frame), 2, 0);
    griglia->addWidget(matricola_, 2, 1);
    griglia->addWidget(new ui::KalLabel("Data di stampa", frame), 3, 0);
    griglia->addWidget(dataInput_, 3, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(matricola_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaMatricola();
    });
}

void ucDm10VirtSt::aggancia(toolbox::AISRecord* record) {
    annoInput_->Aggancia(record);
    mese_->Aggancia(record);
    matricola_->Aggancia(record);
    dataInput_->Aggancia(record);
}

void ucDm10VirtSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucDm10VirtSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    r->Campo("TMPSESS")->ImpostaValore("T");
    sbAbilitaMatricolaInps();
    std::memcpy(pds::posto(r->Dati(), pds::lavmente_stampa::TMPDATSTA), dataStampa_.data(),
                dataStampa_.size());
    dataInput_->CampoAggiornato();
}

void ucDm10VirtSt::OnStep() {
    toolbox::AISRecord* r = Record();
    if (r != nullptr && r->Campo("TMPMESE")->Intero() == 0)
        r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    sbAbilitaMatricolaInps();
}

void ucDm10VirtSt::sbAbilitaMatricolaInps() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    if (NumeroDitte() == 1) {
        if (CodiceAzienda() != aziendaMatricola_) {
            r->Campo("TMPINPS")->Svuota();
            aziendaMatricola_ = CodiceAzienda();
        }
        matricola_->setEnabled(true);
        matricola_->KalAzioni(AZIONI_MATRICOLA);
    } else {
        r->Campo("TMPINPS")->Svuota();
        matricola_->setEnabled(false);
        matricola_->KalAzioni("");
    }
    matricola_->CampoAggiornato();
}

void ucDm10VirtSt::sbListaMatricola() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    std::string matricola = r->Campo("TMPINPS")->Valore();
    if (fnScegliPosizioneInps(CodiceAzienda(), matricola) == 0)
        r->Campo("TMPINPS")->ImpostaValore(matricola);
    else
        matricola_->setFocus();
}

bool ucDm10VirtSt::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    const long anno = r->Campo("TMPANNO")->Intero();
    if (anno <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = annoInput_;
    } else if (anno != anno_) {
        log.Aggiungi(LIVELLO_AVVISO,
                     "Anno: \xE8 diverso dall'anno contabile presente nella "
                     "personalizzazione studio");
        primo = annoInput_;
    }
    if (NumeroDitte() == 1 && vuoto(r->Campo("TMPINPS")->Valore())) {
        log.Aggiungi(LIVELLO_ERRORE, "Matricola INPS: campo obbligatorio");
        if (primo == nullptr) primo = matricola_;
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

#include "filing_desk/jobs/c_lav190_st.hpp"

#include <QGridLayout>
#include <QGroupBox>

#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cLav190St",
                             "Stampa esonero contributivo L.190/2014",
                             "Lav190St_A",
                             "ucLav190St",
                             "lav190st.eme",
                             "UNI_190",
                             "",
                             "Lav190St"};
constexpr DatiJobStampa DATI_RIEPILOGO{"cLav190St2",
                                       "Stampa riepilogo aiuti di stato o aiuti de minimis",
                                       "Lav190St_A",
                                       "ucLav190St",
                                       "lav190st2.eme",
                                       "UNI_190",
                                       "",
                                       "Lav190St"};
// The engine's two layouts: worker by worker, and the summary by aid codes.
constexpr int32_t PROSPETTO_LAVORATORI = 1;
constexpr int32_t PROSPETTO_RIEPILOGO = 2;
constexpr const char* LISTA_DIPENDENTI = "Lav190St_D";
constexpr int LISTA_WIZARD = 2;
constexpr int LIVELLO_DIPENDENTI = 2;
constexpr int PASSO_RIEPILOGO = 7;
constexpr int LIVELLO_ERRORE = 2;
constexpr int PRIMO_MESE = 1;
constexpr int ULTIMO_MESE = 12;
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|7 - Luglio;7|"
    "8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";
constexpr const char* DESCRIZIONE_RIEPILOGO =
    "Per il corretto e completo riporto dei dati \xE8 necessario eseguire il calcolo della "
    "denuncia "
    "UNIEMENS per tutti i mesi per i quali risulta elaborata la busta paga.";

const shell::RegistrazioneProgId registrazione{PROGID_LAV190_ST,
                                               [] { return std::make_unique<cLav190St>(); }};
const shell::RegistrazioneProgId registrazioneRiepilogo{
    PROGID_LAV190_ST2, [] { return std::make_unique<cLav190St2>(); }};

using core::stessoNome;

}  // namespace

cLav190St::cLav190St() : cLav190St(DATI, PROSPETTO_LAVORATORI) {}

cLav190St::cLav190St(const DatiJobStampa& dati, int32_t prospetto)
    : cJobStampa(dati), prospetto_(prospetto) {}

cLav190St2::cLav190St2() : cLav190St(DATI_RIEPILOGO, PROSPETTO_RIEPILOGO) {}

void cLav190St::sbImpostaWizard() {
    wizard_->LivelloSelezione(LIVELLO_DIPENDENTI);
    wizard_->FileDipendenti(LISTA_WIZARD, LISTA_DIPENDENTI);
}

ui::PaginaWizard* cLav190St::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucLav190St")) return nullptr;
        auto* uc = new ucLav190St();
        uc->Anno(labor::fnAnnoContabileLav());
        return uc;
    });
}

bool cLav190St::fnImpostaParametriJob(char* stampa) {
    return fnImpostaListaDipendenti(stampa);
}

bool cLav190St::fnChiamaStampa(char* stampa) {
    const auto stampaEsonero = routineStampa().sbStampaEsoneroLegge190_2014W32;
    if (stampaEsonero == nullptr) return false;
    stampaEsonero(stampa, prospetto_);
    return true;
}

void cLav190St::OnStep(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                       std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                       std::string& lblStepTitle, std::string& lblStepDesc) {
    cJobStampa::OnStep(tWizard, iNumStep, oStepCtl, StepAction, sCtlStep, oRecord, DisplaySize,
                       lblStepTitle, lblStepDesc);
    if (tWizard != 0 || iNumStep != PASSO_RIEPILOGO) return;
    lblStepTitle = Titolo();
    lblStepDesc = DESCRIZIONE_RIEPILOGO;
}

// A worker's heading goes to the next page when it would not fit there with his first line, the
// line after it and the close.
void cLav190St::BeforeStampaArea(const std::string& NomeArea, bool& Cancel) {
    ui::MotoreStampa* motore = Motore();
    if (NomeArea == "DEA" && motore != nullptr &&
        fnBloccoOltrePagina(*motore, {"DEA", "DEB", "DEC", "PPA"}))
        Cancel = true;
}

ucLav190St::ucLav190St(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    const auto anno = [frame](const char* campo) {
        auto* input = new ui::KalInput(frame);
        input->KalMacro(campo);
        input->KalTipo(1);
        input->KalLenL(4);
        return input;
    };
    const auto mese = [frame](const char* campo) {
        auto* combo = new ui::KalCombo(frame);
        combo->KalMacro(campo);
        combo->ElencoVoci(MESI);
        return combo;
    };
    daMese_ = mese("TMPMESE");
    anno__ = anno("TMPANNO");
    aMese_ = mese("TMPALMES");
    annoA_ = anno("TMPCAUS1");
    matricola_ = new ui::KalInput(frame);
    matricola_->KalMacro("TMPINPS");
    matricola_->KalLenL(10);
    auto* etichettaMatricola = new ui::KalLabel("Matricola INPS", frame);
    griglia->addWidget(new ui::KalLabel("Da mese", frame), 0, 0);
    griglia->addWidget(daMese_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 2);
    griglia->addWidget(anno__, 0, 3);
    griglia->addWidget(new ui::KalLabel("A mese", frame), 1, 0);
    griglia->addWidget(aMese_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 1, 2);
    griglia->addWidget(annoA_, 1, 3);
    griglia->addWidget(etichettaMatricola, 2, 0);
    griglia->addWidget(matricola_, 2, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    posizione_ = std::make_unique<PosizioneInpsPagina>(*this, *matricola_, etichettaMatricola);
    connect(daMese_, &ui::KalCombo::KalChange, this, [this](int) { sbDaMeseCambiato(); });
    connect(anno__, &ui::KalInput::KalChange, this, [this](int) { sbDaAnnoCambiato(); });
}

ucLav190St::~ucLav190St() = default;

void ucLav190St::aggancia(toolbox::AISRecord* record) {
    for (ui::ControlloCampo* c :
         std::initializer_list<ui::ControlloCampo*>{anno__, daMese_, annoA_, aMese_, matricola_})
        c->Aggancia(record);
}

void ucLav190St::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

// January to December of the page's year.
void ucLav190St::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    r->Campo("TMPMESE")->ImpostaIntero(PRIMO_MESE);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPALMES")->ImpostaIntero(ULTIMO_MESE);
    r->Campo("TMPCAUS1")->ImpostaIntero(anno_);
    for (ui::ControlloCampo* c :
         std::initializer_list<ui::ControlloCampo*>{anno__, daMese_, annoA_, aMese_})
        c->CampoAggiornato();
    posizione_->sbAbilitaPosizioneInps();
}

void ucLav190St::OnStep() {
    posizione_->sbAbilitaPosizioneInps();
}

// Within one year the last month follows a first month raised above it.
void ucLav190St::sbDaMeseCambiato() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const auto mese = r->Campo("TMPMESE")->Intero();
    if (mese > r->Campo("TMPALMES")->Intero() &&
        r->Campo("TMPCAUS1")->Intero() == r->Campo("TMPANNO")->Intero()) {
        r->Campo("TMPALMES")->ImpostaIntero(mese);
        aMese_->CampoAggiornato();
    }
}

// The last year follows a first year raised above it.
void ucLav190St::sbDaAnnoCambiato() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const auto anno = r->Campo("TMPANNO")->Intero();
    if (anno > r->Campo("TMPCAUS1")->Intero()) {
        r->Campo("TMPCAUS1")->ImpostaIntero(anno);
        annoA_->CampoAggiornato();
    }
}

bool ucLav190St::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    const auto annoDa = r->Campo("TMPANNO")->Intero(), annoA = r->Campo("TMPCAUS1")->Intero();
    const auto meseDa = r->Campo("TMPMESE")->Intero(), meseA = r->Campo("TMPALMES")->Intero();
    if ((meseA >= meseDa || annoA != annoDa) && annoA >= annoDa) return true;
    ui::LogValidazione log;
    log.Aggiungi(LIVELLO_ERRORE,
                 "Mese/anno a: non pu\xF2 essere antecedente il periodo "
                 "contenuto in \"Mese/anno da\"");
    log.Mostra();
    daMese_->setFocus();
    return false;
}

}  // namespace kal::desk

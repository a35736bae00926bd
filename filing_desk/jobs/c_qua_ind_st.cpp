#include "filing_desk/jobs/c_qua_ind_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <cstring>

#include <fmt/format.h>

#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "filing_desk/jobs/frm_codm10.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cQuaIndSt",    "Stampa quadratura individuale",
                             "QuaIndSt_A",   "ucQuaIndSt",
                             "quaindst.eme", "UNI_QUA",
                             " UNIEMENS"};
constexpr const char* LISTA_DIPENDENTI = "QuaIndSt_D";
constexpr int LISTA_WIZARD = 2;
constexpr int LIVELLO_DIPENDENTI = 2;
constexpr int LIVELLO_ERRORE = 2;
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";

const shell::RegistrazioneProgId registrazione{PROGID_QUA_IND_ST,
                                               [] { return std::make_unique<cQuaIndSt>(); }};

using core::stessoNome;

void messaggio(base::GenereMessaggio genere, const std::string& titolo, const std::string& testo) {
    base::Messaggio m;
    m.genere = genere;
    m.titolo = titolo;
    m.testo = testo;
    base::servizioMessaggi().mostra(m);
}

}  // namespace

cQuaIndSt::cQuaIndSt() : cJobStampa(DATI) {}

void cQuaIndSt::sbAggiungiCampiRunTime() {
    sbAggiungiCampiCodici(*opzioni_);
}

void cQuaIndSt::sbImpostaWizard() {
    wizard_->LivelloSelezione(LIVELLO_DIPENDENTI);
    wizard_->FileDipendenti(LISTA_WIZARD, LISTA_DIPENDENTI);
}

ui::PaginaWizard* cQuaIndSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucQuaIndSt")) return nullptr;
        auto* uc = new ucQuaIndSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->ObjectComodo1(wizard_.get());
        return uc;
    });
}

bool cQuaIndSt::fnImpostaParametriJob(char* stampa) {
    return fnImpostaListaDipendenti(stampa);
}

bool cQuaIndSt::fnChiamaStampa(char* stampa) {
    const auto stampaQuadratura = routineStampa().sbStampaQuadraturaDipW32;
    if (stampaQuadratura == nullptr) return false;
    stampaQuadratura(stampa);
    // A print with no line is not a print: the user is told instead of finding nothing.
    if (Motore() != nullptr && Motore()->NumeroPagina() == 0)
        messaggio(base::GenereMessaggio::Avviso, Titolo(),
                  "Nessun lavoratore da stampare per la selezione fatta.");
    return true;
}

void cQuaIndSt::sbAnnoWizard() {
    if (wizard_ != nullptr && opzioni_ != nullptr)
        wizard_->AnnoSelezione(static_cast<int>(opzioni_->Campo("TMPANNO")->Intero()));
}

void cQuaIndSt::OnBack(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl,
                       std::string& lblStepTitle, std::string& lblStepDesc) {
    cJobStampa::OnBack(tWizard, iNumStep, oStepCtl, lblStepTitle, lblStepDesc);
    sbAnnoWizard();
}

void cQuaIndSt::OnSuccessivo(int tWizard, bool& Cancel) {
    cJobStampa::OnSuccessivo(tWizard, Cancel);
    sbAnnoWizard();
}

void cQuaIndSt::WillNewPage(int) {
    ultimoNome_.clear();
}

void cQuaIndSt::WillPrintField(const std::string&, const std::string& NomeCampo,
                               std::string& Testo) {
    if (NomeCampo == "MESE_DA" || NomeCampo == "MESE_A") {
        const char* campo = NomeCampo == "MESE_DA" ? "TMPMESE" : "TMPALMES";
        Testo = opzioni_ != nullptr ? fnNomeMese(static_cast<int>(opzioni_->Campo(campo)->Intero()))
                                    : std::string();
    } else if (NomeCampo == "COGN_NOME") {
        if (Testo == ultimoNome_)
            Testo.clear();
        else
            ultimoNome_ = Testo;
    }
}

ucQuaIndSt::ucQuaIndSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    anno__ = new ui::KalInput(frame);
    anno__->KalMacro("TMPANNO");
    anno__->KalTipo(1);
    anno__->KalLenL(4);
    meseDa_ = new ui::KalCombo(frame);
    meseDa_->KalMacro("TMPMESE");
    meseDa_->ElencoVoci(MESI);
    meseA_ = new ui::KalCombo(frame);
    meseA_->KalMacro("TMPALMES");
    meseA_->ElencoVoci(MESI);
    riportoCodici_ = new ui::KalCombo(frame);
    riportoCodici_->KalMacro("TMPSESS");
    riportoCodici_->ElencoVoci("1 - Tutti;1|2 - Solo selezionati;2|");
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(anno__, 0, 1);
    griglia->addWidget(new ui::KalLabel("Dal mese", frame), 1, 0);
    griglia->addWidget(meseDa_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Riporto codici", frame), 2, 0);
    griglia->addWidget(riportoCodici_, 2, 1);
    griglia->addWidget(new ui::KalLabel("Al mese", frame), 1, 2);
    griglia->addWidget(meseA_, 1, 3);
    selCodm10_ = new QPushButton("...", frame);
    selCodm10_->setObjectName("cmdSelCodm10");
    selCodm10_->setFixedWidth(32);
    griglia->addWidget(selCodm10_, 2, 2);
    connect(selCodm10_, &QPushButton::clicked, this, [this] { sbSelezioneCodiciDM10(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(riportoCodici_, &ui::KalCombo::KalChange, this, [this] { sbAbilitaSelezioneCodici(); });
}

void ucQuaIndSt::Record(toolbox::AISRecord* record) {
    ui::PaginaWizard::Record(record);
    if (record == nullptr) {
        anno__->Aggancia(nullptr);
        meseDa_->Aggancia(nullptr);
        meseA_->Aggancia(nullptr);
        riportoCodici_->Aggancia(nullptr);
    }
}

void ucQuaIndSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    anno__->Aggancia(r);
    meseDa_->Aggancia(r);
    meseA_->Aggancia(r);
    riportoCodici_->Aggancia(r);
    const int mese = QDate::currentDate().month();
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(mese);
    r->Campo("TMPALMES")->ImpostaIntero(mese);
    r->Campo("TMPSESS")->ImpostaValore("1");
    sbAbilitaSelezioneCodici();
}

void ucQuaIndSt::OnStep() {
    sbAbilitaSelezioneCodici();
}

void ucQuaIndSt::sbSelezioneCodiciDM10() {
    frmCodm10 selezione(this);
    selezione.Record(Record());
    selezione.Anno(anno_);
    selezione.FiltraCodici(false);
    selezione.FormCaption("Selezione causali quadratura individuale");
    selezione.Wizard(wizard_);
    selezione.exec();
}

// The codes chosen stand for one company, or for a number of companies: another company, or
// another number of them, clears them.
void ucQuaIndSt::sbAbilitaSelezioneCodici() {
    toolbox::AISRecord* r = Record();
    selCodm10_->setEnabled(r != nullptr && r->Campo("TMPSESS")->Valore() == "2");
    int azienda = 0;
    if (NumeroDitte() == 1) {
        if (aziendaCodici_ == CodiceAzienda()) return;
        sbAzzeraCodici();
        azienda = CodiceAzienda();
    } else {
        if (ditteCodici_ == NumeroDitte()) return;
        sbAzzeraCodici();
    }
    aziendaCodici_ = azienda;
    ditteCodici_ = NumeroDitte();
}

void ucQuaIndSt::sbAzzeraCodici() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    for (int i = 1; i <= CODICI_RIPORTO; ++i) {
        if (auto* c = r->Campo(fmt::format("TMPCODM10_{}", i))) c->Svuota();
        if (auto* d = r->Campo(fmt::format("TMPDESC{}", i))) d->Svuota();
    }
}

bool ucQuaIndSt::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    if (r->Campo("TMPANNO")->Intero() <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = anno__;
    }
    const auto* codice = r->Campo("TMPCODM10_1");
    if (r->Campo("TMPSESS")->Valore() == "2" && codice != nullptr &&
        codice->Valore().find_first_not_of(' ') == std::string::npos) {
        log.Aggiungi(LIVELLO_ERRORE, "Riporto codici: inserire i codici da stampare");
        if (primo == nullptr) primo = riportoCodici_;
    }
    if (log.messaggi().empty()) return true;
    log.Mostra();
    if (primo != nullptr) primo->setFocus();
    return false;
}

}  // namespace kal::desk

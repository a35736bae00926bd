#include "filing_desk/jobs/c_qua_azi_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <cctype>

#include <fmt/format.h>

#include "filing_desk/jobs/frm_codm10.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cQuaAziSt",    "Stampa quadratura", "QuaAziSt_A", "ucQuaAziSt",
                             "quaazist.eme", "UNI_QUA",           " UNIEMENS"};
constexpr int LIVELLO_ERRORE = 2;

const shell::RegistrazioneProgId registrazione{PROGID_QUA_AZI_ST,
                                               [] { return std::make_unique<cQuaAziSt>(); }};

std::string nomeCodice(int i) {
    return fmt::format("TMPCODM10_{}", i);
}
std::string nomeDescrizione(int i) {
    return fmt::format("TMPDESC{}", i);
}

using core::stessoNome;

}  // namespace

void sbAggiungiCampiCodici(toolbox::AISRecord& opzioni) {
    namespace cod = pds::lavmente_stampa_codici;
    for (int i = 1; i <= CODICI_RIPORTO; ++i)
        opzioni.AggiungiCampo(nomeCodice(i), 0, cod::TMPCODM10.offsetDi(i - 1),
                              cod::TMPCODM10.lunghezza, cod::TMPCODM10.lunghezza, 0);
    for (int i = 1; i <= CODICI_RIPORTO; ++i)
        opzioni.AggiungiCampo(nomeDescrizione(i), 0, cod::TMPDESC.offsetDi(i - 1),
                              cod::TMPDESC.lunghezza, cod::TMPDESC.lunghezza, 0);
}

cQuaAziSt::cQuaAziSt() : cJobStampa(DATI) {}

void cQuaAziSt::sbAggiungiCampiRunTime() {
    sbAggiungiCampiCodici(*opzioni_);
}

void cQuaAziSt::sbImpostaCollegamento() {
    // A print by link or unattended always carries the position totals.
    opzioni_->Campo("TMPLICEN")->ImpostaValore("S");
}

ui::PaginaWizard* cQuaAziSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucQuaAziSt")) return nullptr;
        auto* uc = new ucQuaAziSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->ObjectComodo1(wizard_.get());
        return uc;
    });
}

bool cQuaAziSt::fnChiamaStampa(char* stampa) {
    const auto stampaQuadratura = routineStampa().sbStampaQuadraturaAziW32;
    if (stampaQuadratura == nullptr) return false;
    stampaQuadratura(stampa);
    return true;
}

ucQuaAziSt::ucQuaAziSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    anno__ = new ui::KalInput(frame);
    anno__->KalMacro("TMPANNO");
    anno__->KalTipo(1);
    anno__->KalLenL(4);
    mese_ = new ui::KalCombo(frame);
    mese_->KalMacro("TMPMESE");
    mese_->ElencoVoci(
        "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
        "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
        "12 - Dicembre;12|");
    riportoQuadratura_ = new ui::KalCheck("&Riporto quadratura", frame);
    riportoQuadratura_->KalMacro("TMPLICEN");
    riportoCodici_ = new ui::KalCombo(frame);
    riportoCodici_->KalMacro("TMPSESS");
    riportoCodici_->ElencoVoci("1 - Tutti;1|2 - Solo selezionati;2|3 - Nessuno;3|");
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(anno__, 0, 1);
    griglia->addWidget(new ui::KalLabel("Mese", frame), 1, 0);
    griglia->addWidget(mese_, 1, 1);
    griglia->addWidget(riportoQuadratura_, 2, 1);
    griglia->addWidget(new ui::KalLabel("Riporto codici", frame), 3, 0);
    griglia->addWidget(riportoCodici_, 3, 1);
    selCodm10_ = new QPushButton("...", frame);
    selCodm10_->setObjectName("cmdSelCodm10");
    selCodm10_->setFixedWidth(32);
    griglia->addWidget(selCodm10_, 3, 2);
    connect(selCodm10_, &QPushButton::clicked, this, [this] { sbSelezioneCodiciDM10(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(riportoCodici_, &ui::KalCombo::KalChange, this, [this] { sbAbilitaSelezioneCodici(); });
}

void ucQuaAziSt::Record(toolbox::AISRecord* record) {
    ui::PaginaWizard::Record(record);
    if (record == nullptr) {
        anno__->Aggancia(nullptr);
        mese_->Aggancia(nullptr);
        riportoQuadratura_->Aggancia(nullptr);
        riportoCodici_->Aggancia(nullptr);
    }
}

void ucQuaAziSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    anno__->Aggancia(r);
    mese_->Aggancia(r);
    riportoQuadratura_->Aggancia(r);
    riportoCodici_->Aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    r->Campo("TMPSESS")->ImpostaValore("1");
    sbAbilitaSelezioneCodici();
}

void ucQuaAziSt::OnStep() {
    sbAbilitaSelezioneCodici();
}

void ucQuaAziSt::sbSelezioneCodiciDM10() {
    frmCodm10 selezione(this);
    selezione.Record(Record());
    selezione.Anno(anno_);
    selezione.FiltraCodici(true);
    selezione.Wizard(wizard_);
    selezione.exec();
}

void ucQuaAziSt::sbAbilitaSelezioneCodici() {
    toolbox::AISRecord* r = Record();
    selCodm10_->setEnabled(r != nullptr && r->Campo("TMPSESS")->Valore() == "2");
    int azienda = 0;
    if (NumeroDitte() == 1) {
        if (aziendaAzzeramento_ == CodiceAzienda()) return;
        sbAzzeraCodici();
        azienda = CodiceAzienda();
    } else {
        if (ditteAzzeramento_ == NumeroDitte()) return;
        sbAzzeraCodici();
    }
    aziendaAzzeramento_ = azienda;
    ditteAzzeramento_ = NumeroDitte();
}

void ucQuaAziSt::sbAzzeraCodici() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    for (int i = 1; i <= CODICI_RIPORTO; ++i) {
        if (auto* c = r->Campo(nomeCodice(i))) c->Svuota();
        if (auto* d = r->Campo(nomeDescrizione(i))) d->Svuota();
    }
}

bool ucQuaAziSt::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    if (r->Campo("TMPANNO")->Intero() <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = anno__;
    }
    const auto* codice = r->Campo(nomeCodice(1));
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

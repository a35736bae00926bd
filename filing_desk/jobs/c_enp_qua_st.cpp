#include "filing_desk/jobs/c_enp_qua_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>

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

namespace kal::desk {

namespace {

// No printer section: the printer is always asked, also by link.
constexpr DatiJobStampa DATI{"cEnpQuaSt",  "Stampa quadratura", "EnpQuaSt_A",
                             "ucEnpQuaSt", "enpquast.eme",      "",
                             " UNIEMENS",  "lavmente",          true};
constexpr int LIVELLO_ERRORE = 2;
// The options descriptor's bytes, and the archive path after them up to the options' 1,024.
constexpr int LUNGHEZZA_DESCRITTORE = 512;
constexpr int LUNGHEZZA_PERCORSO_ARCHIVIO = 512;

const shell::RegistrazioneProgId registrazione{PROGID_ENP_QUA_ST,
                                               [] { return std::make_unique<cEnpQuaSt>(); }};

using core::stessoNome;

}  // namespace

cEnpQuaSt::cEnpQuaSt() : cJobStampa(DATI) {}

// A by-link caller names, after the descriptor's bytes, the reconciliation archive it shows (a
// path ended by a NUL): the options carry it whole to the print.
void cEnpQuaSt::sbAggiungiCampiRunTime() {
    opzioni_->AggiungiCampo("TMPARCHIVIOQUADRATURA", 0, LUNGHEZZA_DESCRITTORE,
                            LUNGHEZZA_PERCORSO_ARCHIVIO, LUNGHEZZA_PERCORSO_ARCHIVIO, 0);
}

ui::PaginaWizard* cEnpQuaSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucEnpQuaSt")) return nullptr;
        auto* uc = new ucEnpQuaSt();
        uc->Anno(labor::fnAnnoContabileLav());
        return uc;
    });
}

// By link the engine prints the archive the caller shows; otherwise it builds each company's.
bool cEnpQuaSt::fnChiamaStampa(char* stampa) {
    const auto stampaQuadratura = routineStampa().ExEnpals_sbStampaQuadraturaW32;
    if (stampaQuadratura == nullptr) return false;
    stampaQuadratura(stampa, PerCollegamento() ? 1 : 0);
    return true;
}

ucEnpQuaSt::ucEnpQuaSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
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
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Mese", frame), 1, 0);
    griglia->addWidget(mese_, 1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
}

void ucEnpQuaSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) {
        annoInput_->Aggancia(nullptr);
        mese_->Aggancia(nullptr);
    }
    ui::PaginaWizard::Record(record);
}

void ucEnpQuaSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    annoInput_->Aggancia(r);
    mese_->Aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
}

bool ucEnpQuaSt::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    if (r->Campo("TMPANNO")->Intero() <= 0)
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
    if (log.messaggi().empty()) return true;
    log.Mostra();
    annoInput_->setFocus();
    return false;
}

}  // namespace kal::desk

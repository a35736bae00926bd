#include "filing_desk/jobs/c_lavcf3_st.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>

#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cLavcf3St",
                             "Stampa dettaglio versamenti CF03",
                             "Lavcf3St_A",
                             "ucLavcf3St",
                             "lavcf3st.eme",
                             "",
                             "",
                             "lavcf3st",
                             false,
                             true};
constexpr const char* LISTA_DIPENDENTI = "Lavcf3St_D";
constexpr int LISTA_WIZARD = 2;
constexpr int LIVELLO_DIPENDENTI = 2;
constexpr int LIVELLO_ERRORE = 2;
// In 2016 the year proposed skips 2015.
constexpr int ANNO_SALTO = 2016;

const shell::RegistrazioneProgId registrazione{PROGID_LAVCF3_ST,
                                               [] { return std::make_unique<cLavcf3St>(); }};

using core::stessoNome;

}  // namespace

cLavcf3St::cLavcf3St() : cJobStampa(DATI) {}

void cLavcf3St::sbImpostaWizard() {
    wizard_->LivelloSelezione(LIVELLO_DIPENDENTI);
    wizard_->FileDipendenti(LISTA_WIZARD, LISTA_DIPENDENTI);
}

ui::PaginaWizard* cLavcf3St::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucLavcf3St")) return nullptr;
        auto* uc = new ucLavcf3St();
        uc->Anno(labor::fnAnnoContabileLav());
        return uc;
    });
}

bool cLavcf3St::fnImpostaParametriJob(char* stampa) {
    return fnImpostaListaDipendenti(stampa);
}

bool cLavcf3St::fnChiamaStampa(char* stampa) {
    const auto stampaCF03 = routineStampa().sbStampaDettaglioVersamentoCF03W32;
    if (stampaCF03 == nullptr) return false;
    stampaCF03(stampa);
    return true;
}

// A worker's heading stays on this page only while it, his months and the close still fit above
// the page's foot; on an empty page it always stays. The heading's own height and the foot count
// too: without them the months could go to the next page and leave the heading alone.
void cLavcf3St::BeforeStampaArea(const std::string& NomeArea, bool& Cancel) {
    ui::MotoreStampa* motore = Motore();
    if (NomeArea == "DEA" && motore != nullptr &&
        fnBloccoOltrePagina(*motore, {"DEA", "DEB", "PPA"}))
        Cancel = true;
}

ucLavcf3St::ucLavcf3St(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    anno__ = new ui::KalInput(frame);
    anno__->KalMacro("TMPANNO");
    anno__->KalTipo(1);
    anno__->KalLenL(4);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(anno__, 0, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
}

void ucLavcf3St::Record(toolbox::AISRecord* record) {
    if (record == nullptr) anno__->Aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucLavcf3St::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    anno__->Aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_ == ANNO_SALTO ? anno_ - 2 : anno_ - 1);
    anno__->CampoAggiornato();
}

bool ucLavcf3St::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    if (r->Campo("TMPANNO")->Intero() > 0) return true;
    ui::LogValidazione log;
    log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
    log.Mostra();
    anno__->setFocus();
    return false;
}

}  // namespace kal::desk

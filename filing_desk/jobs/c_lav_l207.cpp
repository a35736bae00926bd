#include "filing_desk/jobs/c_lav_l207.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>

#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/record_l207.hpp"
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

constexpr DatiJobStampa DATI{"cLavL207",
                             "Stampa arretrati riduzione edilizia L207",
                             "lavL207_A",
                             "ucLavL207",
                             "lavL207.eme",
                             "",
                             "",
                             "lavL207",
                             false,
                             true,
                             "formati/lav/formatifissi/",
                             true};
constexpr const char* FILE_RECORD = "LAVL207.REC";
constexpr int LIVELLO_ERRORE = 2;

const shell::RegistrazioneProgId registrazione{PROGID_LAV_L207,
                                               [] { return std::make_unique<cLavL207>(); }};

using core::stessoNome;

}  // namespace

cLavL207::cLavL207() : cJobStampa(DATI) {}

ui::PaginaWizard* cLavL207::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucLavL207")) return nullptr;
        auto* uc = new ucLavL207();
        uc->Anno(labor::fnAnnoContabileLav());
        return uc;
    });
}

bool cLavL207::fnChiamaStampa(char* stampa) {
    const auto stampaArretrati = routineStampa().sbStampaArretratiRiduzioneEdiliziaL207W32;
    if (stampaArretrati == nullptr) return false;
    stampaArretrati(stampa);
    return true;
}

// A position's heading, and a line, go to the next page when the line, the totals and the close
// of the position would not fit in what is left of this one; on an empty page they always stay.
void cLavL207::BeforeStampaArea(const std::string& NomeArea, bool& Cancel) {
    ui::MotoreStampa* motore = Motore();
    if ((NomeArea != "DEB" && NomeArea != "DEC") || motore == nullptr ||
        motore->AltezzaUsata() == 0)
        return;
    int necessaria = motore->AltezzaUsata();
    for (const char* nome : {"DEC", "DED", "PPC"})
        if (ui::AreaStampa* area = motore->Area(nome)) necessaria += area->Altezza();
    if (NomeArea == "DEB")
        if (ui::AreaStampa* area = motore->Area("DEB")) necessaria += area->Altezza();
    if (necessaria > motore->AltezzaUtile()) Cancel = true;
}

void cLavL207::WillNewPage(int) {
    ultimoCodice_.clear();
    ultimoNome_.clear();
    ultimaPosizione_ = 0;
}

int cLavL207::fnPosizioneRiga() const {
    ui::MotoreStampa* motore = Motore();
    ui::FileRecordStampa* record = motore != nullptr ? motore->FileRecord(FILE_RECORD) : nullptr;
    return record != nullptr
               ? static_cast<int>(pds::intero(record->Buffer(), pds::record_l207::RL_POSIZIONE))
               : 0;
}

void cLavL207::WillPrintField(const std::string&, const std::string& NomeCampo,
                              std::string& Testo) {
    const bool codice = NomeCampo == "COD_DIP";
    if (!codice && NomeCampo != "COGN_NOME") return;
    std::string& ultimo = codice ? ultimoCodice_ : ultimoNome_;
    const int posizione = fnPosizioneRiga();
    if (Testo == ultimo) {
        if (posizione == ultimaPosizione_) Testo.clear();
    } else {
        ultimo = Testo;
    }
    if (!codice && posizione != ultimaPosizione_) ultimaPosizione_ = posizione;
}

ucLavL207::ucLavL207(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    matricola_ = new ui::KalInput(frame);
    matricola_->KalMacro("TMPINPS");
    matricola_->KalLenL(10);
    anno__ = new ui::KalInput(frame);
    anno__->KalMacro("TMPANNO");
    anno__->KalTipo(1);
    anno__->KalLenL(4);
    auto* etichettaMatricola = new ui::KalLabel("Matricola INPS", frame);
    griglia->addWidget(etichettaMatricola, 0, 0);
    griglia->addWidget(matricola_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 1, 0);
    griglia->addWidget(anno__, 1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    posizione_ = std::make_unique<PosizioneInpsPagina>(*this, *matricola_, etichettaMatricola);
}

ucLavL207::~ucLavL207() = default;

void ucLavL207::aggancia(toolbox::AISRecord* record) {
    matricola_->Aggancia(record);
    anno__->Aggancia(record);
}

void ucLavL207::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucLavL207::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    anno__->CampoAggiornato();
    posizione_->sbAbilitaPosizioneInps();
}

void ucLavL207::OnStep() {
    posizione_->sbAbilitaPosizioneInps();
}

bool ucLavL207::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    if (r->Campo("TMPANNO")->Intero() <= 0)
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
    if (log.messaggi().empty()) return true;
    log.Mostra();
    anno__->setFocus();
    return false;
}

}  // namespace kal::desk

#include "filing_desk/jobs/c_lav668_st.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_r668.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{
    "cLav668St", "Stampa arretrati R668", "Lav668St_A", "ucLav668St", "lav668st.eme", "UNI_190", "",
    "Lav668St"};
constexpr const char* AZIONI_MATRICOLA = "F5;Lista;F5;True|";
constexpr const char* FILE_RECORD = "LAV668ST.REC";
// The areas of a worker's block, kept together on one page.
constexpr const char* BLOCCO_LAVORATORE[] = {"DEA", "DEB", "DEC", "DED", "PPA"};

const shell::RegistrazioneProgId registrazione{PROGID_LAV668_ST,
                                               [] { return std::make_unique<cLav668St>(); }};

using core::stessoNome;

}  // namespace

cLav668St::cLav668St() : cJobStampa(DATI) {}

std::array<char, 4> cLav668St::fnDataStampa() const {
    std::array<char, 4> data{};
    std::memcpy(data.data(), pds::posto(opzioni_->Buffer().data(), pds::lavmente_stampa::TMPDATSTA),
                data.size());
    return data;
}

ui::PaginaWizard* cLav668St::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucLav668St")) return nullptr;
        auto* uc = new ucLav668St();
        uc->DataStampa(DataStampa());
        return uc;
    });
}

bool cLav668St::fnChiamaStampa(char* stampa) {
    const auto stampaArretrati = routineStampa().sbStampaArretratiR668W32;
    if (stampaArretrati == nullptr) return false;
    stampaArretrati(stampa);
    return true;
}

// A worker's heading goes to the next page when it would not fit there with a first line, the
// total and the close; on an empty page it always stays, so a block taller than a page still
// prints. They must fit above the height the print keeps for the page parts and the foot (the
// close, printed last, may use its own share of it): else the heading could stay alone at the
// bottom of the page.
void cLav668St::BeforeStampaArea(const std::string& NomeArea, bool& Cancel) {
    ui::MotoreStampa* motore = Motore();
    if (NomeArea != "DEA" || motore == nullptr || motore->AltezzaUsata() == 0) return;
    int blocco = 0;
    for (const char* nome : BLOCCO_LAVORATORE)
        if (ui::AreaStampa* area = motore->Area(nome)) blocco += area->Altezza();
    int limite = motore->AltezzaUtile() - fnAltezzaRiservata(*motore);
    if (ui::AreaStampa* chiusura = motore->Area("PPA")) limite += chiusura->Altezza();
    if (motore->AltezzaUsata() + blocco > limite) Cancel = true;
}

// The item's rate: "Aliquota  " and the rate when it has one, else nothing.
void cLav668St::WillPrintField(const std::string&, const std::string& NomeCampo,
                               std::string& Testo) {
    if (NomeCampo != "fnzAliquotaR668") return;
    Testo.clear();
    ui::MotoreStampa* motore = Motore();
    ui::FileRecordStampa* record = motore != nullptr ? motore->FileRecord(FILE_RECORD) : nullptr;
    if (record == nullptr) return;
    const core::Dec aliquota = pds::dec(record->Buffer(), pds::riga_r668::RR_PERCENTUALE);
    if (aliquota.segno() <= 0) return;
    std::string testo = aliquota.testo(2);
    std::replace(testo.begin(), testo.end(), '.', ',');
    Testo = "Aliquota  " + testo;
}

ucLav668St::ucLav668St(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    matricola_ = new ui::KalInput(frame);
    matricola_->KalMacro("TMPINPS");
    matricola_->KalLenL(10);
    dataInput_ = new ui::KalInput(frame);
    dataInput_->KalMacro("TMPDATSTA");
    dataInput_->KalTipo(6);
    griglia->addWidget(new ui::KalLabel("Matricola INPS", frame), 0, 0);
    griglia->addWidget(matricola_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Data di stampa", frame), 1, 0);
    griglia->addWidget(dataInput_, 1, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(matricola_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaMatricola();
    });
}

void ucLav668St::aggancia(toolbox::AISRecord* record) {
    matricola_->Aggancia(record);
    dataInput_->Aggancia(record);
}

void ucLav668St::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucLav668St::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    std::memcpy(pds::posto(r->Dati(), pds::lavmente_stampa::TMPDATSTA), dataStampa_.data(),
                dataStampa_.size());
    dataInput_->CampoAggiornato();
    sbAbilitaMatricolaInps();
}

void ucLav668St::OnStep() {
    sbAbilitaMatricolaInps();
}

// The position can be chosen only for one company, and is dropped when the selection changes to
// another company or to several.
void ucLav668St::sbAbilitaMatricolaInps() {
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
        aziendaMatricola_ = 0;
        matricola_->setEnabled(false);
        matricola_->KalAzioni("");
    }
    matricola_->CampoAggiornato();
}

void ucLav668St::sbListaMatricola() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    std::string matricola = r->Campo("TMPINPS")->Valore();
    if (fnScegliPosizioneInps(CodiceAzienda(), matricola) == 0)
        r->Campo("TMPINPS")->ImpostaValore(matricola);
    else
        matricola_->setFocus();
}

}  // namespace kal::desk

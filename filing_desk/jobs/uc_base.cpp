/*
 * Pages come from the factory on demand and stay stored by name as child widgets, while one
 * pointer marks the page that receives the step's calls. Naming a page only selects it; sizing,
 * centring and visibility wait for the host's next show event. An assigned value reaches just the
 * page current at that moment, so the page is named first.
 */
#include "filing_desk/jobs/uc_base.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/misure_twips.hpp"

namespace kal::desk {

namespace {

constexpr int LARGHEZZA_TWIPS = 3285;
constexpr int ALTEZZA_TWIPS = 2670;
constexpr const char* PREFISSO_PROGID = "KalFilingDesk.";

}  // namespace

ucBase::ucBase(FabbricaPagina fabbrica, QWidget* genitore)
    : ui::PaginaWizard(genitore), fabbrica_(std::move(fabbrica)) {
    resize(ui::inPixel(LARGHEZZA_TWIPS), ui::inPixel(ALTEZZA_TWIPS));
}

ucBase::~ucBase() {
    // Detaches the record while the page still exists: child widgets are deleted afterwards, by
    // the QWidget base destructor.
    if (corrente_ != nullptr) corrente_->Record(nullptr);
}

void ucBase::ControlName(const std::string& nome) {
    ui::PaginaWizard::ControlName(nome);
    if (std::find(nomi_.begin(), nomi_.end(), nome) == nomi_.end()) nomi_.push_back(nome);
    if (auto it = pagine_.find(nome); it != pagine_.end()) {
        corrente_ = it->second;
        return;
    }
    // A failed name is not stored in pagine_, so assigning it again asks the factory again. An
    // empty factory counts as a failure.
    ui::PaginaWizard* pagina = fabbrica_ ? fabbrica_(PREFISSO_PROGID + nome) : nullptr;
    if (pagina == nullptr) return;
    // Parenting hands ownership to the host, which is why pagine_ can hold plain pointers.
    pagina->setParent(this);
    pagina->ControlName(nome);
    pagina->hide();
    pagine_[nome] = pagina;
    corrente_ = pagina;
}

void ucBase::Record(toolbox::AISRecord* record) {
    ui::PaginaWizard::Record(record);
    if (corrente_ != nullptr) corrente_->Record(record);
}

void ucBase::NumeroDitte(int numero) {
    ui::PaginaWizard::NumeroDitte(numero);
    if (corrente_ != nullptr) corrente_->NumeroDitte(numero);
}

void ucBase::CodiceAzienda(int codice) {
    ui::PaginaWizard::CodiceAzienda(codice);
    if (corrente_ != nullptr) corrente_->CodiceAzienda(codice);
}

void ucBase::Load() {
    if (corrente_ != nullptr) corrente_->Load();
}

void ucBase::OnStep() {
    if (corrente_ != nullptr) corrente_->OnStep();
}

bool ucBase::Validate() {
    return corrente_ != nullptr && corrente_->Validate();
}

void ucBase::showEvent(QShowEvent* evento) {
    ui::PaginaWizard::showEvent(evento);
    if (corrente_ == nullptr) return;
    // Takes the larger of hint and present size in each dimension, so an invalid hint of -1 leaves
    // the present size standing.
    const QSize pagina = corrente_->sizeHint().expandedTo(corrente_->size());
    // The host grows to a larger page, one dimension at a time, and never shrinks.
    const int larghezza = std::max(width(), pagina.width());
    const int altezza = std::max(height(), pagina.height());
    if (larghezza != width() || altezza != height()) resize(larghezza, altezza);
    corrente_->resize(pagina);
    // Reads width() and height() again because the resize above may have changed them.
    corrente_->move(std::abs(width() - pagina.width()) / 2,
                    std::abs(height() - pagina.height()) / 2);
    for (const std::string& nome : nomi_)
        if (auto it = pagine_.find(nome); it != pagine_.end())
            it->second->setVisible(nome == ControlName());
    corrente_->setFocus();
}

}  // namespace kal::desk

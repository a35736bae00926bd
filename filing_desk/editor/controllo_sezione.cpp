#include "filing_desk/editor/controllo_sezione.hpp"

#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/kal_note.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {

ControlloSezione::ControlloSezione(QWidget* genitore) : QWidget(genitore) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

std::vector<QWidget*> ControlloSezione::IUCGest_Controls() const {
    const QList<QWidget*> figli = findChildren<QWidget*>();
    return {figli.begin(), figli.end()};
}

void ControlloSezione::IUCGest_sbAttachDetachCtls(bool bAttach) {
    toolbox::AISRecord* record = bAttach ? record_ : nullptr;
    for (QWidget* c : IUCGest_Controls()) {
        // Parts of a municipality input are bound through it, not one by one.
        if (c->parentWidget() != nullptr && dynamic_cast<ui::KalComune*>(c->parentWidget()))
            continue;
        if (auto* comune = dynamic_cast<ui::KalComune*>(c))
            comune->Aggancia(record);
        else if (auto* griglia = dynamic_cast<ui::KalSpread*>(c))
            griglia->Aggancia(record);
        else if (auto* campo = dynamic_cast<ui::ControlloCampo*>(c);
                 campo != nullptr && !campo->KalMacro().empty())
            campo->Aggancia(record);
    }
}

void ControlloSezione::IUCGest_AttivaDisattivaControlli(bool bAttiva) {
    for (QWidget* c : IUCGest_Controls())
        if (dynamic_cast<ui::KalComune*>(c) || dynamic_cast<ui::KalCF*>(c) ||
            dynamic_cast<ui::KalNote*>(c) || dynamic_cast<ui::KalCombo*>(c) ||
            dynamic_cast<ui::KalCheck*>(c) || dynamic_cast<ui::KalInput*>(c))
            c->setEnabled(bAttiva);
}

void ControlloSezione::IUCGest_TerminaUSC() {
    for (QWidget* c : IUCGest_Controls())
        if (auto* etichetta = dynamic_cast<ui::KalLabel*>(c)) etichetta->KalControl(nullptr);
    contesto_ = nullptr;
    record_ = nullptr;
    pds_ = nullptr;
    guida_ = nullptr;
    listener_ = nullptr;
    for (auto& [nome, valore] : proprieta_)
        valore = ValoreProprieta{};
}

void ControlloSezione::IUCGest_SettaFocus() {
    setFocus(Qt::OtherFocusReason);
    focusNextChild();
}

void ControlloSezione::IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) {
    if (cVal.ctl() == nullptr && !cVal.Macro().empty())
        if (QWidget* c = controlloDelCampo(cVal.Macro())) {
            cVal.ctl(c);
            cVal.Macro({});
        }
    if (cVal.arraySSTab().size() >= 2) {
        selezionaPagina(0, cVal.arraySSTab()[0]);
        selezionaPagina(1, cVal.arraySSTab()[1]);
    } else if (cVal.arraySSTab().empty() && cVal.nTab() >= 0) {
        selezionaPagina(0, cVal.nTab());
    }
}

QWidget* ControlloSezione::controlloDelCampo(const std::string& campo) const {
    for (QWidget* c : IUCGest_Controls())
        if (auto* legato = dynamic_cast<ui::ControlloCampo*>(c);
            legato != nullptr && legato->KalMacro() == campo)
            return c;
    return nullptr;
}

void ControlloSezione::Listener(cListener* listener) {
    listener_ = listener;
    if (listener_ != nullptr && isVisible()) listener_->AferShow(objectName().toStdString());
}

bool ControlloSezione::ImpostaProprieta(std::string_view nome, const ValoreProprieta& valore) {
    const auto it = proprieta_.find(nome);
    if (it == proprieta_.end()) return false;
    it->second = valore;
    return true;
}

toolbox::AISRecord* ControlloSezione::recordProprieta(const std::string& nome) const {
    const auto it = proprieta_.find(nome);
    if (it == proprieta_.end()) return nullptr;
    const auto* r = std::get_if<toolbox::AISRecord*>(&it->second);
    return r != nullptr ? *r : nullptr;
}

int32_t ControlloSezione::interoProprieta(const std::string& nome) const {
    const auto it = proprieta_.find(nome);
    if (it == proprieta_.end()) return 0;
    const auto* n = std::get_if<int32_t>(&it->second);
    return n != nullptr ? *n : 0;
}

std::string ControlloSezione::testoProprieta(const std::string& nome) const {
    const auto it = proprieta_.find(nome);
    if (it == proprieta_.end()) return {};
    const auto* t = std::get_if<std::string>(&it->second);
    return t != nullptr ? *t : std::string{};
}

bool ControlloSezione::confermaCampoAttivo() {
    return sbConfermaControlloAttivo() != -1;
}

}  // namespace kal::desk::editor

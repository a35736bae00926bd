#include "platform/shell/gestione_form_base.hpp"

namespace kal::shell {

bool GestioneFormBase::Show(int32_t modo, const ParametriShow&) {
    if (modo != 0 || form_ == nullptr || contenitore_ == nullptr) return false;
    contenitore_->IncorporaForm(*form_);
    form_->Show();
    return true;
}

bool GestioneFormBase::Execute(std::string_view azione) {
    return form_ != nullptr && form_->Execute(azione, {});
}

bool GestioneFormBase::Cancel() const {
    return form_ != nullptr && form_->Cancel();
}

}  // namespace kal::shell

#pragma once
// The standard job object (`GestioneFormBase`, also `GestioneBase`): it holds a job's form and
// shows it in the host's container. A job forwards Execute, frmGestione, Cancel and Flags to it.

#include <cstdint>
#include <string_view>

#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/i_main_form.hpp"
#include "platform/shell/valore_variante.hpp"

namespace kal::shell {

class GestioneFormBase {
  public:
    IMainForm* frmGestione() const { return form_; }
    // The form is the job's: this object never destroys it.
    void setFrmGestione(IMainForm* form) { form_ = form; }
    void setContenitore(ContenitoreHost* contenitore) { contenitore_ = contenitore; }
    ContenitoreHost* Contenitore() const { return contenitore_; }

    // Mode 0: embeds the form in the container, then shows it. False when there is no form or no
    // container, or for another mode.
    bool Show(int32_t modo, const ParametriShow& parametri);
    // The form's Execute with an empty text; false without a form.
    bool Execute(std::string_view azione);
    // The form's Cancel (false without a form).
    bool Cancel() const;
    int32_t Flags() const { return flags_; }
    void setFlags(int32_t flags) { flags_ = flags; }

  private:
    IMainForm* form_ = nullptr;
    ContenitoreHost* contenitore_ = nullptr;
    int32_t flags_ = 0;
};

}  // namespace kal::shell

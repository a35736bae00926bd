#pragma once
// The job interface of the shell (`IMainGest`), in slot order. The host creates a job by ProgID,
// gives it the container, sets Buffer for an unattended run, and calls Show.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/i_main_form.hpp"
#include "platform/shell/valore_variante.hpp"

namespace kal::shell {

class IMainGest {
  public:
    virtual ~IMainGest() = default;

    // Starts the job; `parametri` as each job reads it (element 0 the container's window).
    virtual void Show(int32_t modo, const ParametriShow& parametri) = 0;
    virtual bool Execute(std::string_view azione) = 0;
    virtual IMainForm* frmGestione() const = 0;
    virtual void setFrmGestione(IMainForm* form) = 0;
    // The host keeps the container alive for the job's life.
    virtual void setContenitore(ContenitoreHost* contenitore) = 0;
    virtual std::string Buffer() const = 0;
    virtual void setBuffer(std::string buffer) = 0;
    virtual bool Cancel() const = 0;
    virtual int32_t Flags() const = 0;
    virtual void setFlags(int32_t flags) = 0;
    virtual bool IsActive() const = 0;
    virtual bool RequireSelection() const = 0;
};

}  // namespace kal::shell

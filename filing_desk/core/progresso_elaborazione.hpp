#pragma once
// The progress window of a job's long operation, for the time the operation runs: on creation
// the window becomes the context's current window, gets its title and settings and is shown
// centred horizontally at a third of the screen's height; on release it is unloaded and the
// caller's window is made current again.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/frm_progress.hpp"

namespace kal::desk {

class ProgressoElaborazione {
  public:
    ProgressoElaborazione(shell::ClsClientApplication& contesto, toolbox::PdsDescrittore& pds,
                          const std::string& titolo, uint32_t finestraChiamante);
    ~ProgressoElaborazione();
    ProgressoElaborazione(const ProgressoElaborazione&) = delete;
    ProgressoElaborazione& operator=(const ProgressoElaborazione&) = delete;

    // The handle of the text control that the engines write their progress into.
    uint32_t finestraTesto() const;
    ui::frmProgress& finestra() { return *finestra_; }

  private:
    shell::ClsClientApplication& contesto_;
    uint32_t finestraChiamante_;
    std::unique_ptr<ui::frmProgress> finestra_;
};

// The title of the job's windows: the descriptor's title, a blank and "UNIEMENS".
std::string fnTitoloUniemens(const toolbox::PdsDescrittore& pds);

}  // namespace kal::desk

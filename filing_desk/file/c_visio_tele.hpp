#pragma once
// cVisioTele: shows a UniEmens file to the user as a web page. The file is turned into an HTML
// page with the installation's stylesheet "Uniemens.xsl" (data root, lav/base), the page's style
// sheet, its two pictures and the product's logo are put beside it, and the page is opened in
// the user's browser. A job of the desk creates the object, sets its properties (the options
// record gives the file's path, AGGFILE, and its name, AGGNOMEFILE) and calls
// VisualizzaTelematico.
//
// Each run writes into a folder of its own, readable only by the user, under the system's
// temporary folder; the folder stays after a successful run, so that the browser can read the
// page after the call has returned, and is removed when the run fails.

#include <string>

namespace kal::toolbox {
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class WizardProcedura;
}

namespace kal::desk {

inline constexpr const char* TESTO_ERRORE_VISUALIZZAZIONE =
    "Errore durante la visualizzazione del file telematico: ";

class cVisioTele {
  public:
    cVisioTele() = default;
    cVisioTele(const cVisioTele&) = delete;
    cVisioTele& operator=(const cVisioTele&) = delete;

    void Pds(toolbox::PdsDescrittore* pds) { pds_ = pds; }
    toolbox::PdsDescrittore* Pds() const { return pds_; }
    void RecOpzioni(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    toolbox::AISRecord* RecOpzioni() const { return opzioni_; }
    void ClsChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ClsChildApp() const { return contesto_; }
    // Kept for the caller.
    void Wizard(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return wizard_; }

    // True when the page was written and opened; false when the transformation failed (its
    // errors shown one window each) or another failure broke the run off (one message).
    bool VisualizzaTelematico();

    // The page written by the last run; empty when none was.
    const std::string& Pagina() const { return pagina_; }

  private:
    toolbox::PdsDescrittore* pds_ = nullptr;
    toolbox::AISRecord* opzioni_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    ui::WizardProcedura* wizard_ = nullptr;
    std::string pagina_;
};

}  // namespace kal::desk

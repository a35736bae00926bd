#pragma once
// ucBase: the host of a job's options page in the wizard's options step. The wizard creates the
// host ("KalFilingDesk.ucBase") and names the page through ControlName; the host creates that page
// once ("KalFilingDesk." + the name) through the job's page factory, keeps every page it created,
// shows only the current one, centred, widening itself to a larger page, and passes every member
// of the step on to the current page (nothing happens before a page was named).

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/pagina_wizard.hpp"

namespace kal::desk {

inline constexpr const char* PROGID_UC_BASE = "KalFilingDesk.ucBase";

// Creates the page of a ProgID ("KalFilingDesk.ucQuaAziSt"); null when the library has none.
using FabbricaPagina = std::function<ui::PaginaWizard*(const std::string& progId)>;

class ucBase : public ui::PaginaWizard {
  public:
    explicit ucBase(FabbricaPagina fabbrica, QWidget* genitore = nullptr);
    ~ucBase() override;

    // Loads or shows again the named page; a name whose page cannot be created keeps the
    // previous page current.
    void ControlName(const std::string& nome) override;
    using ui::PaginaWizard::ControlName;

    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;
    void NumeroDitte(int numero) override;
    using ui::PaginaWizard::NumeroDitte;
    void CodiceAzienda(int codice) override;
    using ui::PaginaWizard::CodiceAzienda;
    void Load() override;
    void OnStep() override;
    // The page's answer; false without a page.
    bool Validate() override;

    ui::PaginaWizard* PaginaCorrente() const { return corrente_; }
    // The pages created, by name.
    const std::map<std::string, ui::PaginaWizard*>& Pagine() const { return pagine_; }

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    FabbricaPagina fabbrica_;
    std::vector<std::string> nomi_;  // every name assigned, once each, in order
    std::map<std::string, ui::PaginaWizard*> pagine_;
    ui::PaginaWizard* corrente_ = nullptr;
};

}  // namespace kal::desk

#pragma once
// cEnpQuaSt ("Stampa quadratura"): the reconciliation of the former-ENPALS contributions of the
// entertainment and sports workers for a month of the chosen companies, worker line by worker
// line for each entertainment INPS position. Run with its wizard, or by link from the
// company reconciliation window of the former-ENPALS section, which names in the options the
// position and the reconciliation archive it shows. Its options page ucEnpQuaSt takes year and
// month.

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* PROGID_ENP_QUA_ST = "KalFilingDesk.cEnpQuaSt";

class cEnpQuaSt : public cJobStampa {
  public:
    cEnpQuaSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
};

class ucEnpQuaSt : public ui::PaginaWizard {
  public:
    explicit ucEnpQuaSt(QWidget* genitore = nullptr);

    void Anno(int anno) { anno_ = anno; }
    void Load() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

  private:
    ui::KalInput* annoInput_;
    ui::KalCombo* mese_;
    int anno_ = 0;
};

}  // namespace kal::desk

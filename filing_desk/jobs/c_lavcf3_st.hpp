#pragma once
// cLavcf3St: the detail of the CF03 payments (the severance pay the treasury fund collects) of a
// year for the selected companies and, for one company, for the workers selected in the wizard:
// per worker the twelve months with the pay items, the average rate, the base and the
// contribution, and the year's total. It always runs with its wizard and asks for the printer.
// Its options page ucLavcf3St takes the year. A worker's heading goes to the next page when his
// months and the close would not fit under it.

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk {

inline constexpr const char* PROGID_LAVCF3_ST = "KalFilingDesk.cLavcf3St";

class cLavcf3St : public cJobStampa {
  public:
    cLavcf3St();

  protected:
    void sbAggiungiCampiRunTime() override {}
    void sbImpostaWizard() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnImpostaParametriJob(char* stampa) override;
    bool fnChiamaStampa(char* stampa) override;
    void BeforeStampaArea(const std::string& NomeArea, bool& Cancel) override;
};

class ucLavcf3St : public ui::PaginaWizard {
  public:
    explicit ucLavcf3St(QWidget* genitore = nullptr);

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }

    // The year proposed is the one before the page's (two before in 2016).
    void Load() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputAnno() const { return anno__; }

  private:
    ui::KalInput* anno__;
    int anno_ = 0;
};

}  // namespace kal::desk

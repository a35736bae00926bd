#pragma once
// cDMagVirtSt ("Stampa DMAG Virtuale"): the agricultural workers' declaration of the selected
// companies over a range of months of one year, in the form of the former quarterly agricultural
// declaration, rebuilt from the monthly computation's former-DMAG records: worker by worker a
// heading (period, company, the worker's master data, fixed-term or open-ended farm worker) and a
// line per monthly record. For one company the print covers one agricultural position, given by
// its CIDA. A caller can run it for one company by link ("BYLINK"); the printer is always asked.

#include <array>
#include <string>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* PROGID_DMAG_VIRT_ST = "KalFilingDesk.cDMagVirtSt";

class cDMagVirtSt : public cJobStampa {
  public:
    cDMagVirtSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
    void sbPassoOpzioni() override;
};

class ucDMagVirtSt : public ui::PaginaWizard {
  public:
    explicit ucDMagVirtSt(QWidget* genitore = nullptr);

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }
    // The wizard folder and the name of the valid companies' list the check writes.
    void VariantComodo1(const std::string& nomeListaValide) { listaValide_ = nomeListaValide; }
    void CartellaWizard(const std::string& cartella) { cartellaWizard_ = cartella; }
    // The print date of the selections, written into "TMPDATSTA" at Load.
    void DataStampa(const std::array<char, 4>& giorno) { dataStampa_ = giorno; }

    void Load() override;
    void OnStep() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputCida() const { return cida_; }

  private:
    void sbAbilitaCida();
    void sbListaCida();
    void aggancia(toolbox::AISRecord* record);

    ui::KalInput* annoInput_;
    ui::KalCombo* dalMese_;
    ui::KalCombo* alMese_;
    ui::KalInput* cida_;
    QWidget* etichettaCida_;
    int anno_ = 0;
    int aziendaCida_ = 0;
    std::string listaValide_;
    std::string cartellaWizard_;
    std::array<char, 4> dataStampa_{};
};

}  // namespace kal::desk

#pragma once
// cLav668St ("Stampa arretrati R668"): the R668 arrears of the selected companies, worker by worker
// with each item's month, amounts and rate and the worker's total. Its options page ucLav668St
// takes the INPS position (only for one company; blank prints every position) and the print date.
// A worker's block is kept on one page where it fits; the item's rate prints as "Aliquota  "
// followed by the rate, and nothing when the item has none.

#include <array>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk {

inline constexpr const char* PROGID_LAV668_ST = "KalFilingDesk.cLav668St";

class cLav668St : public cJobStampa {
  public:
    cLav668St();

  protected:
    void sbAggiungiCampiRunTime() override {}
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
    std::array<char, 4> fnDataStampa() const override;
    // The page carries the print date.
    bool fnDataNelRiepilogo() const override { return false; }

    void BeforeStampaArea(const std::string& NomeArea, bool& Cancel) override;
    void WillPrintField(const std::string& NomeArea, const std::string& NomeCampo,
                        std::string& Testo) override;
};

class ucLav668St : public ui::PaginaWizard {
  public:
    explicit ucLav668St(QWidget* genitore = nullptr);

    // The print date the page starts from (the wizard's selections).
    void DataStampa(const std::array<char, 4>& giorno) { dataStampa_ = giorno; }

    void Load() override;
    void OnStep() override;
    bool Validate() override { return true; }
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputMatricola() const { return matricola_; }

  private:
    void aggancia(toolbox::AISRecord* record);
    void sbAbilitaMatricolaInps();
    void sbListaMatricola();

    ui::KalInput* matricola_;
    ui::KalInput* dataInput_;
    std::array<char, 4> dataStampa_{};
    int aziendaMatricola_ = 0;
};

}  // namespace kal::desk

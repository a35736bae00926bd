#pragma once
// cDm10VirtSt ("Stampa DM10 Virtuale"): the contribution statement of the former DM10 form that
// the month's company declaration records of each INPS position amount to, for the selected
// companies; ProgID "KalFilingDesk.cDm10VirtSt". Its page ucDm10VirtSt takes year, month, print
// date and, for one company, the INPS position; the companies whose month already holds an EMENS
// declaration are refused.

#include <array>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* PROGID_DM10_VIRT_ST = "KalFilingDesk.cDm10VirtSt";

class cDm10VirtSt : public cJobStampa {
  public:
    cDm10VirtSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
    std::array<char, 4> fnDataStampa() const override;
    // The page carries the print date.
    bool fnDataNelRiepilogo() const override { return false; }
    void sbPassoOpzioni() override;
};

class ucDm10VirtSt : public ui::PaginaWizard {
  public:
    explicit ucDm10VirtSt(QWidget* genitore = nullptr);

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }
    int Anno() const { return anno_; }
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

    ui::KalInput* InputMatricola() const { return matricola_; }

  private:
    void sbAbilitaMatricolaInps();
    void sbListaMatricola();
    void aggancia(toolbox::AISRecord* record);

    ui::KalInput* annoInput_;
    ui::KalCombo* mese_;
    ui::KalInput* matricola_;
    ui::KalInput* dataInput_;
    int anno_ = 0;
    int aziendaMatricola_ = 0;
    std::string listaValide_;
    std::string cartellaWizard_;
    std::array<char, 4> dataStampa_{};
};

}  // namespace kal::desk

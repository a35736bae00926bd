#pragma once
// cQuaIndSt ("Stampa quadratura individuale"): the reconciliation of the selected companies over a
// range of months of one year, INPS position by INPS position and worker by worker, with each
// worker's totals by item code and the position's grand totals. The host creates it by its ProgID
// "KalFilingDesk.cQuaIndSt". Its wizard selects, for a single company, the workers to print; a
// run by link or unattended on one company prints all of that company's workers. Its options page
// ucQuaIndSt takes the year, the first and last month and which codes are printed.

#include <string>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
class WizardProcedura;
}  // namespace kal::ui
class QPushButton;

namespace kal::desk {

inline constexpr const char* PROGID_QUA_IND_ST = "KalFilingDesk.cQuaIndSt";

class cQuaIndSt : public cJobStampa {
  public:
    cQuaIndSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    void sbImpostaWizard() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnImpostaParametriJob(char* stampa) override;
    bool fnChiamaStampa(char* stampa) override;

    void OnBack(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, std::string& lblStepTitle,
                std::string& lblStepDesc) override;
    void OnSuccessivo(int tWizard, bool& Cancel) override;
    // A new page prints the worker's name again on its first line.
    void WillNewPage(int PageNumber) override;
    // "MESE_DA" and "MESE_A": the names of the first and last month; "COGN_NOME": the worker's
    // name on his first line of a page only.
    void WillPrintField(const std::string& NomeArea, const std::string& NomeCampo,
                        std::string& Testo) override;

  private:
    void sbAnnoWizard();
    std::string ultimoNome_;
};

class ucQuaIndSt : public ui::PaginaWizard {
  public:
    explicit ucQuaIndSt(QWidget* genitore = nullptr);

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }
    int Anno() const { return anno_; }

    void Load() override;
    void OnStep() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputAnno() const { return anno__; }
    ui::KalCombo* ComboRiportoCodici() const { return riportoCodici_; }
    // The wizard that shows the page (not owned; it outlives the page).
    void ObjectComodo1(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    // "...": the code selection, open only with "Riporto codici" "2".
    QPushButton* PulsanteCodici() const { return selCodm10_; }
    void sbSelezioneCodiciDM10();

  private:
    void sbAbilitaSelezioneCodici();
    void sbAzzeraCodici();

    ui::KalInput* anno__;
    ui::KalCombo* meseDa_;
    ui::KalCombo* meseA_;
    ui::KalCombo* riportoCodici_;
    QPushButton* selCodm10_;
    ui::WizardProcedura* wizard_ = nullptr;
    int anno_ = 0;
    // The company and the count for which the chosen codes stand.
    int aziendaCodici_ = 0;
    int ditteCodici_ = 0;
};

}  // namespace kal::desk

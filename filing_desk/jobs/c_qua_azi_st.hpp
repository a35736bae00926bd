#pragma once
// cQuaAziSt ("Stampa quadratura"): the company reconciliation print of a month for the selected
// companies, created by its ProgID "KalFilingDesk.cQuaAziSt" by the host and by the company
// reconciliation window, which runs it by link for the position it shows. Its options page
// ucQuaAziSt takes year, month, the position totals ("Riporto quadratura") and which code lines
// are printed ("Riporto codici").

#include <array>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCheck;
class KalCombo;
class KalInput;
class WizardProcedura;
}  // namespace kal::ui
class QPushButton;

namespace kal::desk {

inline constexpr const char* PROGID_QUA_AZI_ST = "KalFilingDesk.cQuaAziSt";
// The codes of "Riporto codici" "2" and their descriptions, after the descriptor's bytes.
inline constexpr int CODICI_RIPORTO = 20;

// Appends "TMPCODM10_1" ... "TMPCODM10_20", then "TMPDESC1" ... "TMPDESC20".
void sbAggiungiCampiCodici(toolbox::AISRecord& opzioni);

class cQuaAziSt : public cJobStampa {
  public:
    cQuaAziSt();

  protected:
    void sbAggiungiCampiRunTime() override;
    void sbImpostaCollegamento() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
};

class ucQuaAziSt : public ui::PaginaWizard {
  public:
    explicit ucQuaAziSt(QWidget* genitore = nullptr);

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
    // The wizard that shows the page (not owned; it outlives the page): its selected companies
    // are those whose causals the code selection offers.
    void ObjectComodo1(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    // "...": the code selection, open only with "Riporto codici" "2".
    QPushButton* PulsanteCodici() const { return selCodm10_; }
    void sbSelezioneCodiciDM10();

  private:
    void sbAbilitaSelezioneCodici();
    void sbAzzeraCodici();

    ui::KalInput* anno__;
    ui::KalCombo* mese_;
    ui::KalCheck* riportoQuadratura_;
    ui::KalCombo* riportoCodici_;
    QPushButton* selCodm10_;
    ui::WizardProcedura* wizard_ = nullptr;
    int anno_ = 0;
    // The company and the count seen at the last reset of the codes.
    int aziendaAzzeramento_ = 0;
    int ditteAzzeramento_ = 0;
};

}  // namespace kal::desk

#pragma once
// cRieDenSt ("Stampa riepilogo denunce"): the summary of the employees' monthly declarations of
// the chosen companies for one month (riepilogo_denunce.hpp prints it). The host creates it by its
// ProgID "KalFilingDesk.cRieDenSt"; every run is interactive. Its wizard selects, for a single
// company, the workers to print; its options page ucRieDenSt takes the year, the month, the kind
// of workers and, for a single company, an INPS position and a production unit, and admits only
// the companies whose declarations of the month may be printed.

#include <array>
#include <string>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "filing_desk/jobs/riepilogo_denunce.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
class KalLabel;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* PROGID_RIE_DEN_ST = "KalFilingDesk.cRieDenSt";
inline constexpr const char* PROGID_RIE_DEN_EX = "KalFilingDesk.cRieDenEx";

// Appends to the options record the wizard's run-time fields, the kind of workers and the
// production unit of the filter.
void sbAggiungiCampiRiepilogo(toolbox::AISRecord& opzioni);

class cRieDenSt : public cJobStampa {
  public:
    cRieDenSt();

  protected:
    cRieDenSt(const DatiJobStampa& dati, GenereRiepilogo genere);
    void sbAggiungiCampiRunTime() override;
    // The declaration area's company archive from the payroll's.
    bool fnPreparaArchivi() override;
    void sbImpostaWizard() override;
    void OnActivate(int tWizard, uint32_t hWnd) override { finestraWizard_ = hWnd; }
    // Leaving the options page brings the chosen companies' employee archives up to date (the
    // employees' summary only); when that fails the wizard stays on the page.
    void OnValidateStep(int tWizard, int iNumStep, bool& Cancel) override;
    void sbPassoOpzioni() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    // The summary reads the declaration archives itself: no entry point of the engine.
    bool fnChiamaStampa(char* stampa) override;
    // The summary bears the day it is printed.
    bool fnDataNelRiepilogo() const override { return false; }

  private:
    GenereRiepilogo genere_;
    uint32_t finestraWizard_ = 0;
};

// cRieDenEx ("Stampa riepilogo denunce lavoratori ex ENPALS"): the same summary of the sports and
// entertainment workers among the employees, each pay-data record with the worker's month day by
// day. The host creates it by its ProgID "KalFilingDesk.cRieDenEx"; the options page is
// ucRieDenSt, whose production unit plays no part here.
class cRieDenEx : public cRieDenSt {
  public:
    cRieDenEx();
};

class ucRieDenSt : public ui::PaginaWizard {
  public:
    explicit ucRieDenSt(QWidget* genitore = nullptr);

    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }
    // The name of the list of the companies that may be printed, and the wizard's folder.
    void VariantComodo1(const std::string& nomeListaValide) { listaValide_ = nomeListaValide; }
    void CartellaWizard(const std::string& cartella) { cartellaWizard_ = cartella; }

    void Load() override;
    void OnStep() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputAnno() const { return annoInput_; }
    ui::KalInput* InputMatricola() const { return matricola_; }
    ui::KalInput* InputUnita() const { return unita_; }
    ui::KalCombo* ComboTipo() const { return tipo_; }

  private:
    void sbAbilitaMatricolaUnita();
    void sbAttivaListaMatricola(bool attiva);
    void sbListaMatricola();
    void sbListaUnita();
    void aggancia(toolbox::AISRecord* record);

    ui::KalInput* annoInput_;
    ui::KalCombo* mese_;
    ui::KalInput* matricola_;
    ui::KalLabel* etichettaMatricola_;
    ui::KalCombo* tipo_;
    ui::KalInput* unita_;
    int anno_ = 0;
    int aziendaVista_ = 0;
    std::string listaValide_;
    std::string cartellaWizard_;
};

}  // namespace kal::desk

#pragma once
// cLav190St: the L.190/2014 contribution exemption of the selected companies over a period of
// months that may run into the next year (of the workers chosen in the wizard, for one company),
// worker by worker and, within a worker, per year and aid code with the monthly amounts and their
// totals. cLav190St2 ("Stampa riepilogo aiuti di stato o aiuti de minimis") prints the same
// amounts summed per year and pair of aid codes, with no worker detail. Both take the period and
// the INPS position (only for one company; blank prints every position) on the page ucLav190St.
// A worker's heading of the exemption print is kept with his first line and the close where they
// fit; the summary keeps nothing together.

#include <cstdint>
#include <memory>
#include <string>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "filing_desk/jobs/posizione_inps_pagina.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCombo;
class KalInput;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* PROGID_LAV190_ST = "KalFilingDesk.cLav190St";
inline constexpr const char* PROGID_LAV190_ST2 = "KalFilingDesk.cLav190St2";

class cLav190St : public cJobStampa {
  public:
    cLav190St();

  protected:
    cLav190St(const DatiJobStampa& dati, int32_t prospetto);

    void sbAggiungiCampiRunTime() override {}
    void sbImpostaWizard() override;
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnImpostaParametriJob(char* stampa) override;
    bool fnChiamaStampa(char* stampa) override;

    void OnStep(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                std::string& lblStepTitle, std::string& lblStepDesc) override;
    void BeforeStampaArea(const std::string& NomeArea, bool& Cancel) override;

  private:
    int32_t prospetto_;
};

class cLav190St2 : public cLav190St {
  public:
    cLav190St2();

  protected:
    void BeforeStampaArea(const std::string&, bool&) override {}
};

class ucLav190St : public ui::PaginaWizard {
  public:
    explicit ucLav190St(QWidget* genitore = nullptr);
    ~ucLav190St() override;

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }

    void Load() override;
    void OnStep() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputAnno() const { return anno__; }
    ui::KalCombo* ComboDaMese() const { return daMese_; }
    ui::KalInput* InputAnnoA() const { return annoA_; }
    ui::KalCombo* ComboAMese() const { return aMese_; }
    ui::KalInput* InputMatricola() const { return matricola_; }

  private:
    void aggancia(toolbox::AISRecord* record);
    void sbDaMeseCambiato();
    void sbDaAnnoCambiato();

    ui::KalInput* anno__;
    ui::KalCombo* daMese_;
    ui::KalInput* annoA_;
    ui::KalCombo* aMese_;
    ui::KalInput* matricola_;
    std::unique_ptr<PosizioneInpsPagina> posizione_;
    int anno_ = 0;
};

}  // namespace kal::desk

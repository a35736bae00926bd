#pragma once
// cLavL207 ("Stampa arretrati riduzione edilizia L207"): the arrears of the building-sector
// contribution reduction of the selected companies, INPS position by INPS position, payslip by
// payslip with its base, rate and reduction and the position's totals. It always runs with its
// wizard and always asks for the printer. Its options page ucLavL207 takes the year and the INPS
// position (only for one company; blank prints every position). A position's heading is kept with
// its first line and its totals where they fit; within one position and one page an employee's
// code and name print on his first line only.

#include <memory>
#include <string>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "filing_desk/jobs/posizione_inps_pagina.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk {

inline constexpr const char* PROGID_LAV_L207 = "KalFilingDesk.cLavL207";

class cLavL207 : public cJobStampa {
  public:
    cLavL207();

  protected:
    void sbAggiungiCampiRunTime() override {}
    ui::PaginaWizard* fnCreaPagina(const std::string& progId) override;
    bool fnChiamaStampa(char* stampa) override;
    // The wizard's year stays as it is.
    void OnSuccessivo(int, bool&) override {}

    void BeforeStampaArea(const std::string& NomeArea, bool& Cancel) override;
    void WillNewPage(int PageNumber) override;
    // "COD_DIP" and "COGN_NOME": blank when they repeat the line above in the same position.
    void WillPrintField(const std::string& NomeArea, const std::string& NomeCampo,
                        std::string& Testo) override;

  private:
    int fnPosizioneRiga() const;
    std::string ultimoCodice_;
    std::string ultimoNome_;
    int ultimaPosizione_ = 0;
};

class ucLavL207 : public ui::PaginaWizard {
  public:
    explicit ucLavL207(QWidget* genitore = nullptr);
    ~ucLavL207() override;

    // The first year other than 0 is kept.
    void Anno(int anno) {
        if (anno_ == 0) anno_ = anno;
    }

    void Load() override;
    void OnStep() override;
    bool Validate() override;
    void Record(toolbox::AISRecord* record) override;
    using ui::PaginaWizard::Record;

    ui::KalInput* InputMatricola() const { return matricola_; }
    ui::KalInput* InputAnno() const { return anno__; }

  private:
    void aggancia(toolbox::AISRecord* record);

    ui::KalInput* matricola_;
    ui::KalInput* anno__;
    std::unique_ptr<PosizioneInpsPagina> posizione_;
    int anno_ = 0;
};

}  // namespace kal::desk

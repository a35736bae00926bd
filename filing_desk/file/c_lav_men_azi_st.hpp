#pragma once
// cLavMenAziSt: the job "Stampa file telematico UNIEMENS azienda", ProgID
// "KalFilingDesk.cLavMenAziSt", which prints what a UniEmens file holds for the host's current
// company, for one year and for the workers picked in the wizard. Its wizard shows the page of the
// file and the year (ucLavMenAziSt); each finished wizard writes the filtered copy of the file
// into a folder of the run's own, prints the copy (cStampaTele) and removes it, and the wizard
// comes back until the user leaves it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/pagina_wizard.hpp"
#include "platform/ui/wizard_procedura.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk {

inline constexpr const char* PROGID_LAV_MEN_AZI_ST = "KalFilingDesk.cLavMenAziSt";
inline constexpr const char* TITOLO_LAV_MEN_AZI_ST = "Stampa file telematico UNIEMENS azienda";
inline constexpr const char* NOME_PAGINA_STAMPA_FILE = "ucLavMenAziSt";

class cLavMenAziSt : public shell::IMainGest, private ui::EventiWizard {
  public:
    cLavMenAziSt() = default;
    ~cLavMenAziSt() override;
    cLavMenAziSt(const cLavMenAziSt&) = delete;
    cLavMenAziSt& operator=(const cLavMenAziSt&) = delete;

    // Param: 0 the host's window, 1 a flag (carried, not used); "BYLINK" and "OPK" change
    // nothing. The company is the container's current one, read at each call.
    void Show(int32_t modo, const shell::ParametriShow& param) override;
    bool Execute(std::string_view) override { return false; }
    shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(shell::IMainForm*) override {}
    void setContenitore(shell::ContenitoreHost* contenitore) override {
        contenitore_ = contenitore;
    }
    std::string Buffer() const override { return {}; }
    void setBuffer(std::string) override {}
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
    bool IsActive() const override;
    bool RequireSelection() const override { return true; }

    toolbox::AISRecord* RecordOpzioni() const { return opzioni_.get(); }
    ui::WizardProcedura* Wizard() const { return wizard_.get(); }
    int32_t CodiceAzienda() const { return codiceAzienda_; }

    // The work after a finished wizard: the filtered copy printed and removed.
    void sbStampaFileAzienda();

  private:
    bool InizializzaWizard();
    void FinisciElaborazione();

    void OnStep(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                std::string& lblStepTitle, std::string& lblStepDesc) override;
    // Going back or on asks the wizard for no year of its own.
    void OnBack(int, int, ui::PaginaWizard*, std::string&, std::string&) override {
        wizard_->AnnoSelezione(0);
    }
    void OnSuccessivo(int, bool&) override { wizard_->AnnoSelezione(0); }
    void BeforeReShow(int tWizard) override;

    shell::ContenitoreHost* contenitore_ = nullptr;
    std::unique_ptr<toolbox::PdsDescrittore> pds_;
    std::unique_ptr<ui::WizardProcedura> wizard_;
    std::unique_ptr<shell::ClsClientApplication> contesto_;
    std::unique_ptr<toolbox::AISRecord> opzioni_;
    uint32_t finestra_ = 0;
    int32_t codiceAzienda_ = 0;
};

// The page of the file to print ("AGGFILE", typed or chosen with F5) and the year ("TMPANNO").
// On leaving the step the year must be given and the file must exist; its file-name part is kept
// beside it ("AGGNOMEFILE").
class ucLavMenAziSt : public ui::PaginaWizard {
  public:
    explicit ucLavMenAziSt(QWidget* genitore = nullptr);
    ~ucLavMenAziSt() override;

    void Record(toolbox::AISRecord* record) override;
    using PaginaWizard::Record;
    void Load() override;
    void OnStep() override;
    bool Validate() override;

    ui::KalInput* InputFile() const { return file_; }
    ui::KalInput* InputAnno() const { return anno_; }

  private:
    void sbCollegaControlli(bool collega);
    void sbScegliFile();

    ui::KalInput* file_ = nullptr;
    ui::KalInput* anno_ = nullptr;
    QWidget* etichettaFile_ = nullptr;
};

}  // namespace kal::desk

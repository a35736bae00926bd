#pragma once
// cLavmeimp: the job "KalFilingDesk.cLavmeimp" with which the user takes a fixed-width declaration
// file into the declaration archives. Its wizard has one page (ucLavMeImp), where the file is
// chosen; each finished wizard imports the file (cImportAscii) under the progress window, shows
// the import's report, and the wizard comes back for the next file until the user leaves it.

#include <cstdint>
#include <memory>
#include <string>

#include "filing_desk/file/c_import_ascii.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/wizard_procedura.hpp"

namespace kal::desk {

inline constexpr const char* PROGID_LAVMEIMP = "KalFilingDesk.cLavmeimp";

class cLavmeimp : public shell::IMainGest, private ui::EventiWizard {
  public:
    cLavmeimp() = default;
    ~cLavmeimp() override;
    cLavmeimp(const cLavmeimp&) = delete;
    cLavmeimp& operator=(const cLavmeimp&) = delete;

    // Param: 0 the host's window (a number or a text holding one), 1 a flag (carried, not used).
    // Returns when the user leaves the wizard.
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
    bool RequireSelection() const override { return false; }

    toolbox::AISRecord* RecordOpzioni() const { return opzioni_.get(); }
    ui::WizardProcedura* Wizard() const { return wizard_.get(); }
    // The imports made since Show.
    int Importazioni() const { return importazioni_; }

  private:
    bool InizializzaWizard();
    void IniziaImportazione();
    void FinisciElaborazione();
    void OnMsgProgress(int fase, const std::string& messaggio);
    void sbAggiornaEtichettaProgresso(const std::string& testo);

    void OnStep(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                std::string& lblStepTitle, std::string& lblStepDesc) override;
    void BeforeReShow(int tWizard) override;

    shell::ContenitoreHost* contenitore_ = nullptr;
    std::unique_ptr<toolbox::PdsDescrittore> pds_;
    std::unique_ptr<ui::WizardProcedura> wizard_;
    std::unique_ptr<shell::ClsClientApplication> contesto_;
    std::unique_ptr<toolbox::AISRecord> opzioni_;
    std::unique_ptr<cImportAscii> importa_;
    uint32_t finestra_ = 0;
    uint32_t finestraStato_ = 0;
    std::string rigaFile_, rigaAzienda_, rigaLavoratore_;
    int importazioni_ = 0;
};

}  // namespace kal::desk

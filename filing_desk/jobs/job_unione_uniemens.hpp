#pragma once
// cLavMenSt: the job "Unione file telematici UNIEMENS", ProgID "KalFilingDesk.cLavMenSt", with
// which the user merges two to ten UniEmens files into one. Its wizard shows the page of the
// files to merge (ucLavMenSt); each finished wizard hands the options to the merge (cUnioneTele),
// which asks, saves and reports itself, and the wizard comes back until the user leaves it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/wizard_procedura.hpp"

namespace kal::desk {

inline constexpr const char* PROGID_LAV_MEN_ST = "KalFilingDesk.cLavMenSt";
inline constexpr const char* TITOLO_LAV_MEN_ST = "Unione file telematici UNIEMENS";

class cLavMenSt : public shell::IMainGest, private ui::EventiWizard {
  public:
    cLavMenSt() = default;
    ~cLavMenSt() override;
    cLavMenSt(const cLavMenSt&) = delete;
    cLavMenSt& operator=(const cLavMenSt&) = delete;

    // Param: 0 the host's window (a number or a text holding one), 1 a flag (carried, not used);
    // any further element ("BYLINK", "OPK") changes nothing. Returns when the user leaves the
    // wizard; an error raised by a merge reaches the host.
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
    // The merges made since Show.
    int Unioni() const { return unioni_; }

  private:
    bool InizializzaWizard();
    void IniziaUnione();
    void FinisciElaborazione();

    void OnStep(int tWizard, int iNumStep, ui::PaginaWizard* oStepCtl, int& StepAction,
                std::string& sCtlStep, toolbox::AISRecord*& oRecord, int& DisplaySize,
                std::string& lblStepTitle, std::string& lblStepDesc) override;
    void BeforeReShow(int tWizard) override;

    shell::ContenitoreHost* contenitore_ = nullptr;
    std::unique_ptr<toolbox::PdsDescrittore> pds_;
    std::unique_ptr<ui::WizardProcedura> wizard_;
    std::unique_ptr<shell::ClsClientApplication> contesto_;
    std::unique_ptr<toolbox::AISRecord> opzioni_;
    uint32_t finestra_ = 0;
    int unioni_ = 0;
};

}  // namespace kal::desk

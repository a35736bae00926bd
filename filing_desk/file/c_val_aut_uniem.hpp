#pragma once
// cValAutUniem: the automatic validation job "KalFilingDesk.cValAutUniem". The host shell shows
// it for any file through IMainGest; the UniEmens file builder calls Esegui with the file it has
// just saved. Esegui returns when the validation window has been closed.
//
// The window is shown by the installed presenter: by default the desk's window while the program
// has a screen, else (an unattended run on Qt's offscreen platform) the unattended run, in which
// the check runs to its end on the given file and its outcome is told through the message service.

#include <cstdint>
#include <memory>
#include <string>

#include "filing_desk/file/validazione_automatica.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/i_main_gest.hpp"

namespace kal::desk {

inline constexpr const char* NOME_JOB_VAL_AUT_UNIEM = "KalFilingDesk.cValAutUniem";

class PresentatoreValidazione {
  public:
    virtual ~PresentatoreValidazione() = default;
    // Shows the window over the loaded state, modal; returns when it is closed.
    virtual void mostra(ValidazioneAutomatica& finestra) = 0;
};

class PresentatoreValidazioneNonPresidiata : public PresentatoreValidazione {
  public:
    void mostra(ValidazioneAutomatica& finestra) override;
};

// Installs the presenter (null: the default). The caller keeps ownership.
void impostaPresentatoreValidazione(PresentatoreValidazione* presentatore);
PresentatoreValidazione& presentatoreValidazione();

// The unattended run: the check of the loaded file when the validator is ready, watched every
// 200 ms, and its outcome as a notice; a validator not ready is told as the window would.
void sbValidazioneNonPresidiata(ValidazioneAutomatica& finestra);

class cValAutUniem : public shell::IMainGest {
  public:
    cValAutUniem() = default;
    ~cValAutUniem() override;
    cValAutUniem(const cValAutUniem&) = delete;
    cValAutUniem& operator=(const cValAutUniem&) = delete;

    // Opens the window modal, with the file when the path is not empty.
    void Esegui(const std::string& PathFileXml);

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

    bool FinisciElaborazione();

  private:
    std::unique_ptr<shell::ClsClientApplication> m_oApp;
    shell::ContenitoreHost* contenitore_ = nullptr;
    bool m_bDaInvio = false;
};

}  // namespace kal::desk

#pragma once
// The application context (`ClsClientApplication`): where the suite lives (data root, program
// root, work folder, wizard work folder), which jobs are running, and which window is current.
//
// The registration of jobs is process-wide: a job registered through one context is seen by
// every other context (IsActive of a job asks a fresh one). A registration lasts until the context
// that made it is released or registers again. The current window and the status text are the
// context's own; the host may watch them through an observer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kal::shell {

class ClsClientApplication {
  public:
    ClsClientApplication() = default;
    ~ClsClientApplication();
    ClsClientApplication(const ClsClientApplication&) = delete;
    ClsClientApplication& operator=(const ClsClientApplication&) = delete;

    // The data root (the setting "PathARC"), the program root, the work folder (the setting
    // "HOME") and the wizard's work folder "<work folder>/wizard", created on first request.
    // Paths without a trailing slash; empty when the setting is missing.
    std::string RadiceDati() const;
    std::string RadiceProgrammi() const;
    std::string CartellaLavoro() const;
    std::string CartellaWizard() const;

    // Registers a job under its name (library, a point, class; letter case ignored) with its
    // window, replacing this context's previous registration.
    void RegistraApplicazione(std::string_view nomeJob, uint32_t finestra);
    // True while some context holds a registration under that name.
    bool ApplicazioneAttiva(std::string_view nomeJob) const;
    // The window this context registered its job with; 0 when it holds no registration.
    uint32_t FinestraRegistrata() const { return finestraRegistrata_; }

    void ReimpostaFinestraCorrente();
    void ImpostaFinestraCorrente(uint32_t finestra);
    uint32_t FinestraCorrente() const { return finestraCorrente_; }
    void ImpostaTesto(std::string testo);
    const std::string& Testo() const { return testo_; }

  private:
    void annullaRegistrazione();

    std::string nomeRegistrato_;
    uint32_t finestraRegistrata_ = 0;
    uint32_t finestraCorrente_ = 0;
    std::string testo_;
};

// The host's view of the contexts: told when a context makes a window current (0 after a reset)
// or sets its text. Null removes it. The caller keeps ownership.
struct OsservatoreApplicazione {
    std::function<void(uint32_t finestra)> finestraCorrente;
    std::function<void(const std::string& testo)> testo;
};
void impostaOsservatoreApplicazione(const OsservatoreApplicazione* osservatore);

}  // namespace kal::shell

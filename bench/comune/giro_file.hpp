#pragma once
// The UniEmens file run of a real month, for the benchmarks: the sample installation with a
// generated company of clerks, each with his base payslip of March 2024, whose declarations of
// the month the monthly computation wrote; the run goes through the shipped map as the desk's
// job runs it (unattended, every worker of the company).

#include <memory>
#include <string>

#include "platform/base/messaggi.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class PdsDescrittore;
}
namespace kal::ui {
class WizardProcedura;
}

namespace kal::bench {

// The messages of the run answered at once, unseen.
class PromptSilenzioso : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio&) override { return 0; }
};

// The run's reports are not shown.
class ReportMuto : public ui::PresentatoreReport {
  public:
    void mostra(const std::string&, const std::string&) override {}
};

// The installation of one size, with its month computed; one at a time, since each points the
// process at its own data root. Needs a QApplication and a message service.
class Installazione {
  public:
    explicit Installazione(int lavoratori);
    ~Installazione();
    Installazione(const Installazione&) = delete;
    Installazione& operator=(const Installazione&) = delete;

    // Runs the file run over the company; the saved file's path (empty when none was saved).
    std::string esegui();

    const std::string& cartella() const { return radice_.cartella(); }
    int lavoratori() const { return lavoratori_; }
    // The INPS schema the file run checks its saved file against.
    std::string schema() const;
    long denunce() const { return denunce_; }

  private:
    int lavoratori_;
    long denunce_ = 0;
    int mittente_ = 0;
    testing::RadiceTemporanea radice_;
    std::unique_ptr<shell::ClsClientApplication> contesto_;
    std::unique_ptr<toolbox::PdsDescrittore> pds_;
    std::unique_ptr<ui::WizardProcedura> wizard_;
};

}  // namespace kal::bench

#pragma once
// A test driver of a print job's wizard.

#include <QObject>
#include <QTimer>
#include <functional>

#include "filing_desk/jobs/c_job_stampa.hpp"
#include "platform/ui/dialogo_wizard.hpp"

namespace kal::desk {

// Drives the job's wizard each time it is on screen: `turno` acts on the window of round n (from
// 0); a round that leaves the window open is cancelled, so that a faulty script never blocks.
class GuidaWizard {
  public:
    GuidaWizard(cJobStampa& job, std::function<void(ui::DialogoWizard&, int)> turno)
        : job_(job), turno_(std::move(turno)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { passo(); });
        timer_.start(0);
    }
    int turni() const { return turni_; }

  private:
    void passo() {
        ui::WizardProcedura* wizard = job_.Wizard();
        if (occupato_ || wizard == nullptr || wizard->finestra() == nullptr ||
            !wizard->finestra()->isVisible())
            return;
        occupato_ = true;
        ui::DialogoWizard& finestra = *wizard->finestra();
        turno_(finestra, turni_++);
        if (job_.Wizard() != nullptr && job_.Wizard()->finestra() == &finestra &&
            finestra.isVisible())
            finestra.reject();
        occupato_ = false;
    }
    cJobStampa& job_;
    std::function<void(ui::DialogoWizard&, int)> turno_;
    QTimer timer_;
    int turni_ = 0;
    bool occupato_ = false;
};

}  // namespace kal::desk

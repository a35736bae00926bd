#pragma once
// The Qt application of the tool's steps that drive the desk's windows and jobs, alive for the
// step: without a screen (offscreen, unless the environment names another platform).

#include <QApplication>

#include <cstdlib>

namespace kal::strumenti {

class ApplicazioneSenzaSchermo {
  public:
    ApplicazioneSenzaSchermo() : applicazione_(senzaSchermo(argc_), argv_) {}
    ApplicazioneSenzaSchermo(const ApplicazioneSenzaSchermo&) = delete;
    ApplicazioneSenzaSchermo& operator=(const ApplicazioneSenzaSchermo&) = delete;

  private:
    static int& senzaSchermo(int& argc) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return argc;
    }

    // Qt keeps the arguments for the application's life.
    int argc_ = 1;
    char nome_[17] = "kal_dati_esempio";
    char* argv_[2] = {nome_, nullptr};
    QApplication applicazione_;
};

}  // namespace kal::strumenti

#pragma once
// The download window on Qt: a grid of the updates, two message labels and the close button,
// drawn from the window model and refreshed by its one-second timer.

#include "update_agent/pubblicazione.hpp"

namespace kal::update {

class FinestraDownloadQt final : public FinestraDownload {
  public:
    FinestraDownloadQt(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void Mostra(UpdHlp& hlp, const ModuleTable& moduli, const std::vector<QueueEntry>& voci,
                const std::string& cartella, const std::string& nomeProdotto) override;

  private:
    int& argc_;
    char** argv_;
};

}  // namespace kal::update

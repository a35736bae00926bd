#pragma once
// What an unattended run shows the user goes to the terminal: the report of a computation is
// printed on the standard output, the messages of a message log on the standard error.

#include <string>
#include <vector>

#include "platform/ui/log_validazione.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace kal::desk_host {

class PresentatoreReportConsole : public ui::PresentatoreReport {
  public:
    // Prints the title and the report's lines in UTF-8.
    void mostra(const std::string& percorso, const std::string& titolo) override;
};

class PresentatoreLogConsole : public ui::PresentatoreLog {
  public:
    // Prints the messages with their level; nobody can answer, so the run goes on unless the
    // log refuses it.
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool bloccante) override;
};

}  // namespace kal::desk_host

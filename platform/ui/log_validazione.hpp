#pragma once
// LogValidazione: the message log of a validation. The checks add their messages with a level
// (1 and 2 faults, 3 a reminder) and the caller shows the log, which answers whether going on is
// allowed. Also known as AggiungiErrore / AggiungiMessaggio (adding) and Esito (showing).
//
// A log with a level-2 message never allows going on; an empty log is not shown and allows it;
// otherwise the user decides after reading the messages. Showing goes through the process-wide
// log presenter: a dialog in the desk, a scripted presenter in tests.

#include <string>
#include <vector>

namespace kal::ui {

struct MessaggioLog {
    int livello;
    std::string testo;  // code page 1252
    std::string extra;
};

class PresentatoreLog {
  public:
    virtual ~PresentatoreLog() = default;
    // Shows the messages; `bloccante` when going on is refused whatever the answer. Returns true
    // when the user chose to go on.
    virtual bool mostra(const std::vector<MessaggioLog>& messaggi, bool bloccante) = 0;
};

// Installs the presenter (null: the dialog). The caller keeps ownership.
void impostaPresentatoreLog(PresentatoreLog* presentatore);
PresentatoreLog& presentatoreLog();

class LogValidazione {
  public:
    // Adds a message of level 1, 2 or 3; another level is refused (std::invalid_argument).
    void Aggiungi(int livello, const std::string& testo, const std::string& extra = {});
    // Shows the messages; true when going on is allowed.
    bool Mostra();
    // The number of messages of a level.
    int Conta(int livello) const;

    const std::vector<MessaggioLog>& messaggi() const { return messaggi_; }

  private:
    std::vector<MessaggioLog> messaggi_;
};

}  // namespace kal::ui

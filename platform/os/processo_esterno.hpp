#pragma once
// A program of another maker run as a separate process: started from an argument vector (never a
// command line for a shell), its console output appended to a file, watched without blocking,
// and interrupted within a bounded time.
//
//   ProcessoEsterno p;
//   if (p.Avvia({"/opt/validatore", "/tmp/cfg.xml"}, "/tmp/uscita.txt")) {
//       while (p.InEsecuzione()) ...;        // a tick of the caller's timer
//       if (auto c = p.CodiceUscita()) ...;  // its own exit status
//   }

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kal::os {

class ProcessoEsterno {
  public:
    ProcessoEsterno() = default;
    // A process still running when its object goes is interrupted.
    ~ProcessoEsterno();
    ProcessoEsterno(const ProcessoEsterno&) = delete;
    ProcessoEsterno& operator=(const ProcessoEsterno&) = delete;

    // Starts the program `argomenti[0]` (a path) with the other elements as its arguments; its
    // standard output and error go to `fileUscita` (created anew, owner-only), or nowhere when
    // it is empty; its input is empty. False, nothing started, when the program cannot be run.
    bool Avvia(const std::vector<std::string>& argomenti, const std::string& fileUscita = {});

    // The process id; 0 before a start.
    pid_t Pid() const { return pid_; }
    // True while the started process has not ended (an ended one is reaped here).
    bool InEsecuzione();
    // Waits until the process ends or `limite` passes; true when it has ended.
    bool AttendiFine(std::chrono::milliseconds limite);
    // The exit status of a process that ended by itself; none while it runs, when it was ended
    // by a signal, or when none was started.
    std::optional<int> CodiceUscita() const;
    // True when the process was ended by a signal.
    bool TerminatoDaSegnale() const { return finito_ && segnale_ != 0; }

    // Asks the process to end (SIGTERM), waits up to `attesa`, then kills it (SIGKILL) and waits
    // as long again. True when no process runs any more; false when one survived both.
    bool Interrompi(std::chrono::milliseconds attesa = std::chrono::milliseconds(2000));

  private:
    pid_t pid_ = 0;
    bool finito_ = false;
    int codice_ = 0;
    int segnale_ = 0;
};

}  // namespace kal::os

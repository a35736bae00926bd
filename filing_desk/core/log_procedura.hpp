#pragma once
// LogProcedura: the trace logger of the desk's objects. Each trace is one text ("cLavMenTe.Show -
// IN"), written as one line of the log file with the time, the area and the program name in
// front, so that the order of the calls of a session can be read again afterwards.
//
// The file is "<log name>.log" in the work folder (setting "HOME"; the system's temporary folder
// without it); it is extended, never replaced, and each write is flushed at once so that the log
// holds every trace up to a crash.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kal::desk {

class LogProcedura {
  public:
    LogProcedura() = default;
    ~LogProcedura();
    LogProcedura(const LogProcedura&) = delete;
    LogProcedura& operator=(const LogProcedura&) = delete;

    // Traces are written only while the logger is enabled.
    void Abilitato(bool si) { abilitato_ = si; }
    void NomeProgramma(std::string nome) { programma_ = std::move(nome); }
    // The window the logger's messages belong to (0 none).
    void FinestraProprietaria(uint32_t hWnd) { finestra_ = hWnd; }
    uint32_t finestraProprietaria() const { return finestra_; }

    // Opens the log `nomeLog` for the area `area`; false when the file cannot be opened (the
    // traces are then kept in memory only).
    bool Apri(std::string_view nomeLog, std::string_view area);
    // Writes one trace.
    void Scrivi(std::string_view testo);

    // The traces written since the logger was created, as given.
    const std::vector<std::string>& tracce() const { return tracce_; }
    const std::string& percorso() const { return percorso_; }
    const std::string& area() const { return area_; }

  private:
    bool abilitato_ = false;
    std::string programma_;
    std::string area_;
    std::string percorso_;
    uint32_t finestra_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<std::string> tracce_;
};

}  // namespace kal::desk

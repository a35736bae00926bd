#pragma once
// The agent's diagnostic log: it exists only when "UPGSW.TXT" lies beside the program, in the
// user's application-data folder as "Trevala/UpgSw/UpgSw_YYYYMMDD.log" (the date of the run's
// start). Each line is the date and time, a tab, the program name in upper case and a tab, then
// "[routine-level]: " and the message, ended by CR LF; every line opens and closes the file, and
// a line that cannot be written is dropped without ending the run.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kal::update {

class LogManager {
  public:
    std::string FileName;
    std::string AppName;
    std::string LogFolderName() const;
    void WriteLog(std::string_view sMessage) const;
};

// The user's application-data folder ($XDG_DATA_HOME, else $HOME/.local/share), without a
// trailing separator; empty when neither is set.
std::string GetSpecialFolderDatiApplicazione();

// Creates the process's log when the marker lies in `cartellaProgramma`; `nomeProgramma` is the
// program's file name. Without the marker the log stays absent.
void InitLog(const std::filesystem::path& cartellaProgramma, std::string_view nomeProgramma);
// Drops the process's log (the next run of a test starts without one).
void ChiudiLog();
const LogManager* LogCorrente();

void LogMessage(std::string_view messaggio, std::string_view routine, int livello);

}  // namespace kal::update

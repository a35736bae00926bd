#include "update_agent/registro.hpp"

#include "update_agent/utilita_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace kal::update {

namespace {

std::unique_ptr<LogManager>& logGlobale() {
    static std::unique_ptr<LogManager> log;
    return log;
}

std::tm oraLocale() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

std::string LogManager::LogFolderName() const {
    if (FileName.empty()) return {};
    return std::filesystem::path(FileName).parent_path().string();
}

void LogManager::WriteLog(std::string_view sMessage) const {
    std::ofstream f(FileName, std::ios::app | std::ios::binary);
    if (!f) return;
    const std::tm tm = oraLocale();
    std::string riga =
        fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}\t", tm.tm_mday, tm.tm_mon + 1,
                    tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    if (!AppName.empty()) riga += AppName + "\t";
    riga += sMessage;
    riga += "\r\n";
    f << riga;
}

std::string GetSpecialFolderDatiApplicazione() {
    std::string cartella;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        cartella = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        cartella = std::string(home) + "/.local/share";
    while (cartella.size() > 1 && cartella.back() == '/')
        cartella.pop_back();
    return cartella;
}

void InitLog(const std::filesystem::path& cartellaProgramma, std::string_view nomeProgramma) {
    logGlobale().reset();
    if (!FsoFileExists((cartellaProgramma / "UPGSW.TXT").string())) return;
    auto log = std::make_unique<LogManager>();
    std::string nome = std::filesystem::path(nomeProgramma).stem().string();
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    log->AppName = nome;
    const std::tm tm = oraLocale();
    const std::string dati = GetSpecialFolderDatiApplicazione();
    if (!dati.empty()) {
        log->FileName =
            (std::filesystem::path(dati) / "Trevala" / "UpgSw" /
             fmt::format("UpgSw_{:04}{:02}{:02}.log", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday))
                .string();
        CreateFolderTree(log->LogFolderName());
    }
    logGlobale() = std::move(log);
}

void ChiudiLog() {
    logGlobale().reset();
}

const LogManager* LogCorrente() {
    return logGlobale().get();
}

void LogMessage(std::string_view messaggio, std::string_view routine, int livello) {
    const LogManager* log = logGlobale().get();
    if (log == nullptr || log->FileName.empty()) return;
    log->WriteLog(fmt::format("[{}-{}]: {}", routine, livello, messaggio));
}

}  // namespace kal::update

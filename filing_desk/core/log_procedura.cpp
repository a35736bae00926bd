#include "filing_desk/core/log_procedura.hpp"

#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "platform/env/ambiente.hpp"

namespace kal::desk {

LogProcedura::~LogProcedura() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LogProcedura::Apri(std::string_view nomeLog, std::string_view area) {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    area_ = std::string(area);
    std::string cartella = env::KalGetEnv32("HOME");
    if (cartella.empty()) cartella = std::filesystem::temp_directory_path().string();
    percorso_ =
        (std::filesystem::path(env::percorsoReale(cartella)) / (std::string(nomeLog) + ".log"))
            .string();
    file_ = std::fopen(percorso_.c_str(), "ab");
    return file_ != nullptr;
}

void LogProcedura::Scrivi(std::string_view testo) {
    if (!abilitato_) return;
    tracce_.emplace_back(testo);
    if (file_ == nullptr) return;
    char ora[32];
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    std::strftime(ora, sizeof ora, "%Y-%m-%d %H:%M:%S", &locale);
    fmt::print(file_, "{} [{}] {} {}\r\n", ora, area_, programma_, testo);
    std::fflush(file_);
}

}  // namespace kal::desk

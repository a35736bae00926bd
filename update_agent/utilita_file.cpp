#include "update_agent/utilita_file.hpp"

#include <fmt/format.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace kal::update {

void CreateFolderTree(const std::string& percorso) {
    if (percorso.empty()) return;
    std::error_code ec;
    fs::create_directories(percorso, ec);
}

std::string NewGuidString() {
    std::random_device sorgente;
    unsigned char b[16];
    try {
        for (auto& x : b)
            x = static_cast<unsigned char>(sorgente() & 0xFFu);
    } catch (...) {
        return {};
    }
    // A version-4 identifier: random, with the version and variant bits set.
    b[6] = static_cast<unsigned char>((b[6] & 0x0Fu) | 0x40u);
    b[8] = static_cast<unsigned char>((b[8] & 0x3Fu) | 0x80u);
    std::string r;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) r += '-';
        r += fmt::format("{:02X}", static_cast<unsigned>(b[i]));
    }
    return r;
}

std::string CreateTempFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string guid = NewGuidString();
    guid.erase(std::remove(guid.begin(), guid.end(), '-'), guid.end());
    const fs::path p = base / guid;
    // Owner-only: an extracted manifest is nobody else's business, and no other user can plant
    // a file in it while it is read.
    if (::mkdir(p.c_str(), 0700) != 0) return {};
    return p.string();
}

void DeleteFolder(const std::string& percorso) {
    if (percorso.empty()) return;
    std::error_code ec;
    fs::remove_all(percorso, ec);
}

cTempFolder::cTempFolder() : path_(CreateTempFolder()) {}

cTempFolder::~cTempFolder() {
    if (!path_.empty()) DeleteFolder(path_);
}

namespace {

bool copiaUnaVolta(const fs::path& sorgente, const fs::path& destinazione) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(sorgente, ec))) return false;
    const fs::path temporaneo =
        destinazione.parent_path() / ("." + destinazione.filename().string() + ".copia");
    fs::remove(temporaneo, ec);
    if (!fs::copy_file(sorgente, temporaneo, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temporaneo, ec);
        return false;
    }
    fs::rename(temporaneo, destinazione, ec);
    if (ec) {
        fs::remove(temporaneo, ec);
        return false;
    }
    return true;
}

}  // namespace

bool FsoFileCopy(const std::string& sorgente, const std::string& destinazione, bool sovrascrivi,
                 std::int32_t limiteMs) {
    if (sorgente.empty() || destinazione.empty()) return false;
    std::error_code ec;
    if (fs::exists(destinazione, ec) && !sovrascrivi) return false;
    if (fs::exists(destinazione, ec))
        fs::permissions(destinazione, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ec);
    const auto inizio = std::chrono::steady_clock::now();
    for (;;) {
        if (copiaUnaVolta(sorgente, destinazione)) return true;
        const auto trascorsi = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - inizio);
        if (limiteMs <= 0 || trascorsi.count() > limiteMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

std::vector<std::string> GetFolderFiles(const std::string& cartella, bool conData) {
    std::vector<std::string> nomi;
    if (cartella.empty() || !IsFolder(cartella)) return nomi;
    std::error_code ec;
    std::vector<std::pair<std::string, fs::file_time_type>> voci;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        std::error_code ec2;
        if (!voce.is_regular_file(ec2)) continue;
        voci.emplace_back(voce.path().filename().string(), voce.last_write_time(ec2));
    }
    if (ec) return {};
    std::sort(voci.begin(), voci.end());
    for (const auto& [nome, quando] : voci) {
        if (!conData) {
            nomi.push_back(nome);
            continue;
        }
        const auto sys = std::chrono::time_point_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(quando));
        const std::time_t t = std::chrono::system_clock::to_time_t(sys);
        std::tm tm{};
        localtime_r(&t, &tm);
        nomi.push_back(fmt::format("{};{:02}/{:02}/{:04} {:02}:{:02}:{:02}", nome, tm.tm_mday,
                                   tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                                   tm.tm_sec));
    }
    return nomi;
}

bool FsoFileExists(const std::string& percorso) {
    if (percorso.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(percorso, ec);
}

bool IsFolder(const std::string& percorso) {
    if (percorso.find_first_not_of(' ') == std::string::npos) return false;
    std::error_code ec;
    return fs::is_directory(percorso, ec);
}

bool UgualiIgnorandoMaiuscole(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string TrovaIgnorandoMaiuscole(const std::string& cartella, const std::string& nome) {
    std::error_code ec;
    if (fs::exists(fs::path(cartella) / nome, ec)) return nome;
    std::vector<std::string> trovati;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        const std::string n = voce.path().filename().string();
        if (UgualiIgnorandoMaiuscole(n, nome)) trovati.push_back(n);
    }
    if (trovati.empty()) return {};
    std::sort(trovati.begin(), trovati.end());
    return trovati.front();
}

}  // namespace kal::update

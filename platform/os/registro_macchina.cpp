#include "platform/os/registro_macchina.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace kal::os {

namespace {

bool uguali(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::optional<std::string> nomeRadice(std::uint32_t radice) {
    switch (radice) {
        case HKEY_CLASSES_ROOT:
            return "HKEY_CLASSES_ROOT";
        case HKEY_CURRENT_USER:
            return "HKEY_CURRENT_USER";
        case HKEY_LOCAL_MACHINE:
            return "HKEY_LOCAL_MACHINE";
        case HKEY_USERS:
            return "HKEY_USERS";
        default:
            return std::nullopt;
    }
}

struct Chiave {
    std::string percorso;
    std::vector<std::pair<std::string, std::string>> valori;
};

// One root's file, read whole; `blocco` holds the lock while the content is changed.
class FileRadice {
  public:
    explicit FileRadice(std::uint32_t radice) {
        const auto nome = nomeRadice(radice);
        if (!nome) return;
        const std::string cartella = fnCartellaRegistroMacchina();
        if (cartella.empty()) return;
        percorso_ = (fs::path(cartella) / (*nome + ".ini")).string();
    }
    ~FileRadice() {
        if (blocco_ >= 0) ::close(blocco_);
    }
    FileRadice(const FileRadice&) = delete;
    FileRadice& operator=(const FileRadice&) = delete;

    bool valido() const { return !percorso_.empty(); }

    // Takes the store's lock for a change; false when the folder cannot be made.
    bool blocca() {
        std::error_code ec;
        fs::create_directories(fs::path(percorso_).parent_path(), ec);
        blocco_ = ::open((percorso_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return blocco_ >= 0 && ::flock(blocco_, LOCK_EX) == 0;
    }

    void leggi() {
        chiavi_.clear();
        std::ifstream f(percorso_, std::ios::binary);
        std::string riga;
        while (std::getline(f, riga)) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            if (riga.size() >= 2 && riga.front() == '[' && riga.back() == ']') {
                chiavi_.push_back({riga.substr(1, riga.size() - 2), {}});
            } else if (const std::size_t u = riga.find('=');
                       u != std::string::npos && !chiavi_.empty()) {
                chiavi_.back().valori.emplace_back(riga.substr(0, u), riga.substr(u + 1));
            }
        }
    }

    bool salva() const {
        const std::string temporaneo = percorso_ + ".tmp";
        const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        std::string testo;
        for (const Chiave& c : chiavi_) {
            testo += "[" + c.percorso + "]\n";
            for (const auto& [n, v] : c.valori)
                testo += n + "=" + v + "\n";
        }
        const bool scritto =
            ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        if (!scritto || std::rename(temporaneo.c_str(), percorso_.c_str()) != 0) {
            ::unlink(temporaneo.c_str());
            return false;
        }
        return true;
    }

    Chiave* trova(const std::string& percorso) {
        for (Chiave& c : chiavi_)
            if (uguali(c.percorso, percorso)) return &c;
        return nullptr;
    }
    bool haSottochiavi(const std::string& percorso) const {
        const std::string prefisso = percorso + "\\";
        return std::any_of(chiavi_.begin(), chiavi_.end(), [&](const Chiave& c) {
            return c.percorso.size() > prefisso.size() &&
                   uguali(c.percorso.substr(0, prefisso.size()), prefisso);
        });
    }
    std::vector<Chiave>& chiavi() { return chiavi_; }

  private:
    std::string percorso_;
    int blocco_ = -1;
    std::vector<Chiave> chiavi_;
};

bool chiaveValida(const std::string& percorso) {
    return !percorso.empty() && percorso.find_first_of("[]\r\n") == std::string::npos;
}

}  // namespace

std::string fnCartellaRegistroMacchina() {
    if (const char* c = std::getenv("KAL_REGISTRO_MACCHINA"); c != nullptr && *c != '\0') return c;
    return "/var/lib/kal/registro";
}

bool cRegistry::KeyExists() const {
    FileRadice f(ClassKey);
    if (!f.valido()) return false;
    f.leggi();
    return f.trova(SectionKey) != nullptr;
}

bool cRegistry::CreateKey() const {
    FileRadice f(ClassKey);
    if (!f.valido() || !chiaveValida(SectionKey) || !f.blocca())
        throw ErroreRegistro(26001, Programma + ".cRegistry",
                             "Failed to create registry Key: '" + std::to_string(ClassKey) +
                                 "',Section: '" + SectionKey);
    f.leggi();
    if (f.trova(SectionKey) != nullptr) return true;
    f.chiavi().push_back({SectionKey, {}});
    if (!f.salva())
        throw ErroreRegistro(26001, Programma + ".cRegistry",
                             "Failed to create registry Key: '" + std::to_string(ClassKey) +
                                 "',Section: '" + SectionKey);
    return true;
}

bool cRegistry::DeleteKey() const {
    const std::string testo =
        "Failed to delete registry Key: '" + std::to_string(ClassKey) + "',Section: '" + SectionKey;
    FileRadice f(ClassKey);
    if (!f.valido() || !f.blocca()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    f.leggi();
    if (f.trova(SectionKey) == nullptr || f.haSottochiavi(SectionKey))
        throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    auto& c = f.chiavi();
    c.erase(std::remove_if(c.begin(), c.end(),
                           [&](const Chiave& k) { return uguali(k.percorso, SectionKey); }),
            c.end());
    if (!f.salva()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    return true;
}

std::string cRegistry::Value() const {
    FileRadice f(ClassKey);
    if (!f.valido()) return Default;
    f.leggi();
    const Chiave* c = f.trova(SectionKey);
    if (c == nullptr) return Default;
    for (const auto& [n, v] : c->valori)
        if (uguali(n, ValueKey)) return v;
    return Default;
}

void cRegistry::ImpostaValore(const std::string& valore) const {
    const std::string testo =
        "Failed to set registry value: '" + std::to_string(ClassKey) + "',Section: '" + SectionKey;
    FileRadice f(ClassKey);
    if (!f.valido() || !chiaveValida(SectionKey) ||
        ValueKey.find_first_of("=\r\n") != std::string::npos ||
        valore.find_first_of("\r\n") != std::string::npos || !f.blocca())
        throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    f.leggi();
    Chiave* c = f.trova(SectionKey);
    if (c == nullptr) {
        f.chiavi().push_back({SectionKey, {}});
        c = &f.chiavi().back();
    }
    auto it = std::find_if(c->valori.begin(), c->valori.end(),
                           [&](const auto& p) { return uguali(p.first, ValueKey); });
    if (it != c->valori.end())
        it->second = valore;
    else
        c->valori.emplace_back(ValueKey, valore);
    if (!f.salva()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
}

}  // namespace kal::os

namespace kal::os {

bool cRegistry::DeleteValue() const {
    const std::string testo = "Failed to delete registry value: '" + std::to_string(ClassKey) +
                              "',Section: '" + SectionKey;
    FileRadice f(ClassKey);
    if (!f.valido() || !f.blocca()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    f.leggi();
    Chiave* c = f.trova(SectionKey);
    if (c == nullptr) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    const auto prima = c->valori.size();
    c->valori.erase(std::remove_if(c->valori.begin(), c->valori.end(),
                                   [&](const auto& p) { return uguali(p.first, ValueKey); }),
                    c->valori.end());
    if (c->valori.size() == prima || !f.salva())
        throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    return true;
}

bool cRegistry::EnumerateValues(std::vector<std::string>& nomi, std::int32_t& quanti) const {
    nomi.clear();
    quanti = 0;
    FileRadice f(ClassKey);
    if (!f.valido()) return true;
    f.leggi();
    if (const Chiave* c = f.trova(SectionKey); c != nullptr)
        for (const auto& v : c->valori)
            nomi.push_back(v.first);
    quanti = static_cast<std::int32_t>(nomi.size());
    return true;
}

bool cRegistry::EnumerateSections(std::vector<std::string>& nomi, std::int32_t& quanti) const {
    nomi.clear();
    quanti = 0;
    FileRadice f(ClassKey);
    if (!f.valido()) return true;
    f.leggi();
    const std::string prefisso = SectionKey + "\\";
    for (const Chiave& c : f.chiavi()) {
        if (c.percorso.size() <= prefisso.size() ||
            !uguali(c.percorso.substr(0, prefisso.size()), prefisso))
            continue;
        const std::string resto = c.percorso.substr(prefisso.size());
        const std::string nome = resto.substr(0, resto.find('\\'));
        if (std::none_of(nomi.begin(), nomi.end(),
                         [&](const std::string& n) { return uguali(n, nome); }))
            nomi.push_back(nome);
    }
    quanti = static_cast<std::int32_t>(nomi.size());
    return true;
}

std::string cRegistry::FindInEnumerateSections(const std::string& parte) const {
    std::vector<std::string> nomi;
    std::int32_t quanti = 0;
    EnumerateSections(nomi, quanti);
    for (const std::string& n : nomi)
        if (n.find(parte) != std::string::npos) return n;
    return {};
}

}  // namespace kal::os

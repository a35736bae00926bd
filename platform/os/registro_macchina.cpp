#include "platform/os/registro_macchina.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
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

// A value's line: its name, then, for a value that is not a plain text, the unit separator and
// the type's number.
constexpr char SEPARATORE_TIPO = '\x1f';

std::string nomeBase(const std::string& memorizzato) {
    return memorizzato.substr(0, memorizzato.find(SEPARATORE_TIPO));
}

std::int32_t tipoMemorizzato(const std::string& memorizzato) {
    const std::size_t u = memorizzato.find(SEPARATORE_TIPO);
    if (u == std::string::npos) return REG_SZ;
    try {
        return static_cast<std::int32_t>(std::stol(memorizzato.substr(u + 1)));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string esadecimale(const std::vector<std::uint8_t>& byte) {
    static constexpr char cifre[] = "0123456789abcdef";
    std::string t;
    t.reserve(byte.size() * 2);
    for (std::uint8_t b : byte) {
        t += cifre[b >> 4];
        t += cifre[b & 0x0f];
    }
    return t;
}

std::vector<std::uint8_t> daEsadecimale(const std::string& t) {
    std::vector<std::uint8_t> byte;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        const auto cifra = [](char c) {
            return c >= 'a' ? c - 'a' + 10 : (c >= 'A' ? c - 'A' + 10 : c - '0');
        };
        byte.push_back(static_cast<std::uint8_t>(cifra(t[i]) * 16 + cifra(t[i + 1])));
    }
    return byte;
}

// The %NAME% references of an expandable text replaced from the environment; a reference to a
// name the environment lacks stays as written.
std::string espandi(const std::string& testo) {
    std::string esito;
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t apre = testo.find('%', i);
        const std::size_t chiude =
            apre == std::string::npos ? std::string::npos : testo.find('%', apre + 1);
        if (chiude == std::string::npos) {
            esito += testo.substr(i);
            break;
        }
        esito += testo.substr(i, apre - i);
        const std::string nome = testo.substr(apre + 1, chiude - apre - 1);
        const char* v = nome.empty() ? nullptr : std::getenv(nome.c_str());
        if (v != nullptr) {
            esito += v;
            i = chiude + 1;
        } else {
            esito += '%';
            i = apre + 1;
        }
    }
    return esito;
}

// Whether a text is stored expandable: a "%" followed, two or more characters further on, by
// another "%".
bool espandibile(const std::string& testo) {
    const std::size_t primo = testo.find('%');
    return primo != std::string::npos && testo.find('%', primo + 2) != std::string::npos;
}

std::uint32_t intero(const std::vector<std::uint8_t>& b, bool grandeFine) {
    if (b.size() < 4) return 0;
    return grandeFine ? (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                            (std::uint32_t{b[2]} << 8) | b[3]
                      : (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) |
                            (std::uint32_t{b[1]} << 8) | b[0];
}

ValoreRegistro decodifica(std::int32_t tipo, const std::string& dati) {
    switch (tipo) {
        case REG_SZ:
            return dati;
        case REG_EXPAND_SZ:
            return espandi(dati);
        case REG_DWORD:
        case REG_DWORD_BIG_ENDIAN:
            return static_cast<std::int32_t>(
                intero(daEsadecimale(dati), tipo == REG_DWORD_BIG_ENDIAN));
        case REG_MULTI_SZ: {
            const auto b = daEsadecimale(dati);
            return std::string(b.begin(), b.end());
        }
        default:
            return daEsadecimale(dati);
    }
}

std::string comeTesto(const ValoreRegistro& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* n = std::get_if<std::int32_t>(&v)) return std::to_string(*n);
    const auto& b = std::get<std::vector<std::uint8_t>>(v);
    return std::string(b.begin(), b.end());
}

// A root as the error texts give it: its handle as a signed number.
std::string radiceTesto(std::uint32_t radice) {
    return std::to_string(static_cast<std::int32_t>(radice));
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
                             "Failed to create registry Key: '" + radiceTesto(ClassKey) +
                                 "',Section: '" + SectionKey);
    f.leggi();
    if (f.trova(SectionKey) != nullptr) return true;
    f.chiavi().push_back({SectionKey, {}});
    if (!f.salva())
        throw ErroreRegistro(26001, Programma + ".cRegistry",
                             "Failed to create registry Key: '" + radiceTesto(ClassKey) +
                                 "',Section: '" + SectionKey);
    return true;
}

bool cRegistry::DeleteKey(bool ricorsiva) const {
    const std::string testo =
        "Failed to delete registry Key: '" + radiceTesto(ClassKey) + "',Section: '" + SectionKey;
    FileRadice f(ClassKey);
    if (!f.valido() || !f.blocca()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    f.leggi();
    if (f.trova(SectionKey) == nullptr || (!ricorsiva && f.haSottochiavi(SectionKey)))
        throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    const std::string prefisso = SectionKey + "\\";
    auto& c = f.chiavi();
    c.erase(std::remove_if(c.begin(), c.end(),
                           [&](const Chiave& k) {
                               return uguali(k.percorso, SectionKey) ||
                                      (ricorsiva && k.percorso.size() > prefisso.size() &&
                                       uguali(k.percorso.substr(0, prefisso.size()), prefisso));
                           }),
            c.end());
    if (!f.salva()) throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    return true;
}

std::string cRegistry::Value() const {
    cRegistry copia = *this;
    return comeTesto(copia.ValoreTipizzato());
}

ValoreRegistro cRegistry::ValoreTipizzato() {
    FileRadice f(ClassKey);
    if (!f.valido()) return Default;
    f.leggi();
    const Chiave* c = f.trova(SectionKey);
    if (c == nullptr) return Default;
    for (const auto& [n, v] : c->valori) {
        if (!uguali(nomeBase(n), ValueKey)) continue;
        ValueType = tipoMemorizzato(n);
        return decodifica(ValueType, v);
    }
    return Default;
}

namespace {

// Writes one value line of `tipo` (replacing the value of that name, whatever its type) under
// the key, which it creates; false when the store cannot be written.
bool scriviValore(const cRegistry& r, std::int32_t tipo, const std::string& dati) {
    FileRadice f(r.ClassKey);
    if (!f.valido() || !chiaveValida(r.SectionKey) ||
        r.ValueKey.find_first_of("=\r\n\x1f") != std::string::npos ||
        dati.find_first_of("\r\n") != std::string::npos || !f.blocca())
        return false;
    f.leggi();
    Chiave* c = f.trova(r.SectionKey);
    if (c == nullptr) {
        f.chiavi().push_back({r.SectionKey, {}});
        c = &f.chiavi().back();
    }
    const std::string nome =
        tipo == REG_SZ ? r.ValueKey : r.ValueKey + SEPARATORE_TIPO + std::to_string(tipo);
    auto it = std::find_if(c->valori.begin(), c->valori.end(),
                           [&](const auto& p) { return uguali(nomeBase(p.first), r.ValueKey); });
    if (it != c->valori.end())
        *it = {nome, dati};
    else
        c->valori.emplace_back(nome, dati);
    return f.salva();
}

}  // namespace

void cRegistry::ImpostaValore(const std::string& valore) const {
    if (!scriviValore(*this, REG_SZ, valore))
        throw ErroreRegistro(26001, Programma + ".cRegistry",
                             "Failed to set registry value Key: '" + radiceTesto(ClassKey) +
                                 "',Section: '" + SectionKey + "',Key: '" + ValueKey +
                                 "' to value: '" + valore + "'");
}

void cRegistry::ImpostaValoreTipizzato(const ValoreRegistro& valore) const {
    const std::string testo = "Failed to set registry value Key: '" + radiceTesto(ClassKey) +
                              "',Section: '" + SectionKey + "',Key: '" + ValueKey +
                              "' to value: '" + comeTesto(valore) + "'";
    // The key first, as a key that cannot be created fails before any type is looked at.
    try {
        CreateKey();
    } catch (const ErroreRegistro&) {
        throw ErroreRegistro(26001, Programma + ".cRegistry", testo);
    }
    bool scritto = false;
    switch (ValueType) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            const std::string t = comeTesto(valore);
            scritto = scriviValore(*this, espandibile(t) ? REG_EXPAND_SZ : REG_SZ, t);
            break;
        }
        case REG_BINARY: {
            const auto* b = std::get_if<std::vector<std::uint8_t>>(&valore);
            if (b == nullptr) throw ErroreRegistro(26001, Programma + ".cRegistry", "");
            scritto = scriviValore(*this, REG_BINARY, esadecimale(*b));
            break;
        }
        case REG_DWORD:
        case REG_DWORD_BIG_ENDIAN: {
            const auto* n = std::get_if<std::int32_t>(&valore);
            if (n == nullptr) return;
            const auto u = static_cast<std::uint32_t>(*n);
            scritto = scriviValore(
                *this, REG_DWORD,
                esadecimale({static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16),
                             static_cast<std::uint8_t>(u >> 24)}));
            break;
        }
        default:
            break;
    }
    if (!scritto) throw ErroreRegistro(ERRORE_SCRITTURA_REGISTRO, Programma + ".cRegistry", testo);
}

}  // namespace kal::os

namespace kal::os {

bool cRegistry::DeleteValue() const {
    const std::string sorgente = Programma + ".cRegistry";
    FileRadice f(ClassKey);
    f.leggi();
    if (!f.valido() || f.trova(SectionKey) == nullptr || !f.blocca())
        throw ErroreRegistro(26001, sorgente,
                             "Failed to open key '" + radiceTesto(ClassKey) + "',Section: '" +
                                 SectionKey + "' for delete access");
    const std::string testo = "Failed to delete registry Key: '" + radiceTesto(ClassKey) +
                              "',Section: '" + SectionKey + "',Key: '" + ValueKey;
    f.leggi();
    Chiave* c = f.trova(SectionKey);
    if (c == nullptr) throw ErroreRegistro(26001, sorgente, testo);
    const auto prima = c->valori.size();
    c->valori.erase(
        std::remove_if(c->valori.begin(), c->valori.end(),
                       [&](const auto& p) { return uguali(nomeBase(p.first), ValueKey); }),
        c->valori.end());
    if (c->valori.size() == prima || !f.salva()) throw ErroreRegistro(26001, sorgente, testo);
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
            nomi.push_back(nomeBase(v.first));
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

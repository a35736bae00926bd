#include "platform/shell/registro_progid.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <utility>

namespace kal::shell {

namespace {

struct Voce {
    std::string progId;
    FabbricaJob fabbrica;
};

struct Registro {
    std::recursive_mutex m;
    std::vector<Voce> voci;
    std::string cartellaComponenti;
};

Registro& registro() {
    static Registro r;
    return r;
}

bool uguale(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

FabbricaJob trovaFabbrica(std::string_view progId) {
    Registro& r = registro();
    std::lock_guard lock(r.m);
    for (const Voce& v : r.voci)
        if (uguale(v.progId, progId)) return v.fabbrica;
    return {};
}

// The folder of the library that holds this registry, where the build and the installation put
// the component libraries too.
std::string cartellaPredefinita() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&cartellaPredefinita), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

// A library name is a plain name: no folder, no dots.
bool nomeLibreriaValido(std::string_view nome) {
    return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
}

bool caricaLibreria(const std::string& nome, std::string& errore) {
    std::string cartella;
    {
        Registro& r = registro();
        std::lock_guard lock(r.m);
        cartella = r.cartellaComponenti;
    }
    if (cartella.empty()) cartella = cartellaPredefinita();
    std::string file = "lib" + nome + ".so";
    // ProgIDs ignore letter case: the library's file is found in the folder the same way.
    std::error_code e;
    if (!cartella.empty()) {
        for (const auto& voce : std::filesystem::directory_iterator(cartella, e)) {
            const std::string trovato = voce.path().filename().string();
            if (uguale(trovato, file)) {
                file = trovato;
                break;
            }
        }
    }
    // Loaded libraries stay for the life of the process: their objects may outlive any caller.
    const std::string nelCartella = cartella.empty() ? std::string() : cartella + "/" + file;
    if (!nelCartella.empty() && std::filesystem::exists(nelCartella, e)) {
        // The library is there: its own failure (a missing symbol, say) is the reason.
        if (dlopen(nelCartella.c_str(), RTLD_NOW | RTLD_GLOBAL) != nullptr) return true;
    } else if (dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL) != nullptr) {
        return true;
    }
    const char* motivo = dlerror();
    errore = motivo != nullptr ? motivo : ("libreria non caricata: " + file);
    return false;
}

}  // namespace

void registraProgId(std::string_view progId, FabbricaJob fabbrica) {
    Registro& r = registro();
    std::lock_guard lock(r.m);
    for (Voce& v : r.voci) {
        if (uguale(v.progId, progId)) {
            v.fabbrica = std::move(fabbrica);
            return;
        }
    }
    r.voci.push_back({std::string(progId), std::move(fabbrica)});
}

void rimuoviProgId(std::string_view progId) {
    Registro& r = registro();
    std::lock_guard lock(r.m);
    std::erase_if(r.voci, [&](const Voce& v) { return uguale(v.progId, progId); });
}

bool progIdRegistrato(std::string_view progId) {
    return static_cast<bool>(trovaFabbrica(progId));
}

std::vector<std::string> progIdRegistrati() {
    Registro& r = registro();
    std::lock_guard lock(r.m);
    std::vector<std::string> nomi;
    for (const Voce& v : r.voci)
        nomi.push_back(v.progId);
    return nomi;
}

void impostaCartellaComponenti(std::string cartella) {
    Registro& r = registro();
    std::lock_guard lock(r.m);
    r.cartellaComponenti = std::move(cartella);
}

std::unique_ptr<IMainGest> CreaOggetto(std::string_view progId, std::string* errore) {
    std::string motivo;
    const auto punto = progId.find('.');
    if (punto == std::string_view::npos || punto + 1 >= progId.size() ||
        !nomeLibreriaValido(progId.substr(0, punto)) ||
        progId.find('.', punto + 1) != std::string_view::npos) {
        motivo = "ProgID non valido: " + std::string(progId);
    } else {
        FabbricaJob f = trovaFabbrica(progId);
        if (!f && caricaLibreria(std::string(progId.substr(0, punto)), motivo)) {
            f = trovaFabbrica(progId);
            if (!f) motivo = "classe non registrata: " + std::string(progId);
        }
        if (f) {
            if (auto oggetto = f()) return oggetto;
            motivo = "oggetto non creato: " + std::string(progId);
        }
    }
    if (errore != nullptr) *errore = motivo;
    return nullptr;
}

}  // namespace kal::shell
